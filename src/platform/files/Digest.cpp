/*
 * Computes MD5 digests through OpenSSL: each entry point takes a fresh context from NewMd5, feeds
 * it bytes and lets HexDigest finish it, so a context serves one digest.
 */
#include "platform/files/Digest.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>

#include <openssl/evp.h>

namespace platform {
namespace {
using Context = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

Context NewMd5() {
  Context ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  // A failed start also gives null, so callers have one thing to test.
  if (ctx && EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1) ctx.reset();
  return ctx;
}

std::string HexDigest(EVP_MD_CTX* ctx) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_DigestFinal_ex(ctx, digest, &length);
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < length; ++i) {
    // High half first: the byte 0x2B becomes "2b".
    out += hex[digest[i] >> 4];
    out += hex[digest[i] & 15];
  }
  return out;
}
} // namespace

Result<std::string> Digest::Md5OfFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Result<std::string>::Fail(path + ": " + std::strerror(errno));
  Context ctx = NewMd5();
  if (!ctx) return Result<std::string>::Fail("MD5 is not available");
  char buffer[64 * 1024];
  while (in) {
    in.read(buffer, sizeof buffer);
    // The last read usually comes up short and fails the stream, yet gcount still counts its
    // bytes.
    if (in.gcount() > 0) EVP_DigestUpdate(ctx.get(), buffer, static_cast<size_t>(in.gcount()));
  }
  // Reaching the end also stops the loop; only bad() means the read itself broke.
  if (in.bad()) return Result<std::string>::Fail(path + ": read error");
  return {HexDigest(ctx.get()), {}};
}

std::string Digest::Md5OfText(std::string_view text) {
  Context ctx = NewMd5();
  if (!ctx) return {};
  EVP_DigestUpdate(ctx.get(), text.data(), text.size());
  return HexDigest(ctx.get());
}

} // namespace platform
