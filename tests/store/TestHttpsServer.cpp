/*
 * Makes short-lived certificates and runs a small HTTPS server on the loopback address for the web
 * tests. The constructor loads a certificate, opens a listening socket and starts a thread, which
 * takes one client at a time, stores its request and sends the configured reply. The reply, the
 * stored requests and the stop flag are shared with the test's thread and guarded by one mutex.
 * The destructor wakes a reply that is still being delayed, so long delays do not hold up the end
 * of a test.
 */
#include "TestHttpsServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <memory>
#include <random>
#include <stdexcept>
#include <utility>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

namespace {
// Runs an OpenSSL PEM writer against a memory buffer. The buffer belongs to the BIO, so the text
// is copied into the string before the BIO is freed.
std::string PemOf(int (*write)(BIO*, void*), void* object) {
  std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
  write(bio.get(), object);
  char* data = nullptr;
  long size = BIO_get_mem_data(bio.get(), &data);
  return std::string(data, static_cast<size_t>(size));
}

// Throws instead of using a test assertion, so a failed set-up also stops constructors and
// functions that return a value.
void Check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("test certificate: ") + what);
}
} // namespace

TestCertificate TestCertificate::Make(const std::string& altName) {
  const std::string commonName = altName.substr(altName.find(':') + 1);
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  Check(key != nullptr, "key");
  std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), X509_free);
  // The field counts from zero, so 2 means X.509 version 3, which extensions require.
  X509_set_version(cert.get(), 2);
  // The mask keeps the serial number from being negative. A random one tells apart certificates
  // that carry the same name.
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), static_cast<long>(std::random_device{}() & 0x7fffffff));
  // Starting an hour in the past tolerates small clock differences; the certificate runs out after
  // a day.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
  X509_set_pubkey(cert.get(), key.get());
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(
      name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
  // The issuer is the subject itself, which makes the certificate self-signed. With CA:TRUE below,
  // a client can take it as its own trust root.
  X509_set_issuer_name(cert.get(), name);
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, cert.get(), cert.get(), nullptr, nullptr, 0);
  for (auto [nid, value] :
       {std::pair{NID_subject_alt_name, altName}, std::pair{NID_basic_constraints, std::string("critical,CA:TRUE")}}) {
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
    Check(ext != nullptr, "extension");
    // X509_add_ext stores a copy, so the extension made here still has to be freed.
    X509_add_ext(cert.get(), ext, -1);
    X509_EXTENSION_free(ext);
  }
  // Signing comes last because the signature covers all the fields set above.
  Check(X509_sign(cert.get(), key.get(), EVP_sha256()) > 0, "signature");
  TestCertificate out;
  out.certificatePem = PemOf([](BIO* b, void* c) { return PEM_write_bio_X509(b, static_cast<X509*>(c)); }, cert.get());
  out.keyPem = PemOf(
      [](BIO* b, void* k) {
        return PEM_write_bio_PrivateKey(b, static_cast<EVP_PKEY*>(k), nullptr, nullptr, 0, nullptr, nullptr);
      },
      key.get());
  return out;
}

TestHttpsServer::TestHttpsServer(const TestCertificate& certificate) {
  // A client that hangs up mid-handshake must end the exchange, not the test program.
  std::signal(SIGPIPE, SIG_IGN);
  SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
  context_ = ctx;
  std::unique_ptr<BIO, decltype(&BIO_free)> certBio(BIO_new_mem_buf(certificate.certificatePem.data(), -1), BIO_free);
  std::unique_ptr<BIO, decltype(&BIO_free)> keyBio(BIO_new_mem_buf(certificate.keyPem.data(), -1), BIO_free);
  X509* cert = PEM_read_bio_X509(certBio.get(), nullptr, nullptr, nullptr);
  EVP_PKEY* key = PEM_read_bio_PrivateKey(keyBio.get(), nullptr, nullptr, nullptr);
  Check(
      cert && key && SSL_CTX_use_certificate(ctx, cert) == 1 && SSL_CTX_use_PrivateKey(ctx, key) == 1, "server set-up");
  // The context holds its own references to both objects, so these can be released.
  X509_free(cert);
  EVP_PKEY_free(key);

  listener_ = socket(AF_INET, SOCK_STREAM, 0);
  int yes = 1;
  setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  // The port stays 0, which lets the system choose a free one; getsockname then tells which it
  // was. Servers can therefore run side by side.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  Check(bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && listen(listener_, 8) == 0,
        "listen");
  socklen_t length = sizeof address;
  getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
  // The thread starts last, when the context, listener and port it relies on are in place.
  thread_ = std::thread([this] { Run(); });
}

TestHttpsServer::~TestHttpsServer() {
  {
    // The flag is set under the mutex so that a waiting Serve cannot miss the wake-up. The
    // listener and context are released only after the join, as the thread uses them until then.
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  stopping_.notify_all();
  thread_.join();
  close(listener_);
  SSL_CTX_free(static_cast<SSL_CTX*>(context_));
}

std::string TestHttpsServer::url() const {
  return "https://127.0.0.1:" + std::to_string(port_) + "/hykb/gave/api/ApiGameActionV2.php";
}

void TestHttpsServer::SetReply(int status, std::string body, std::chrono::milliseconds delay) {
  std::lock_guard lock(mutex_);
  status_ = status;
  body_ = std::move(body);
  delay_ = delay;
}

std::vector<TestHttpsServer::Request> TestHttpsServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

// Binds a port chosen by the system and closes it without ever listening, so a connection to it is
// refused.
int TestHttpsServer::ClosedPort() {
  int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
  close(s);
  return ntohs(address.sin_port);
}

void TestHttpsServer::Run() {
  for (;;) {
    {
      std::lock_guard lock(mutex_);
      if (stop_) return;
    }
    pollfd p{listener_, POLLIN, 0};
    // The wait of 20 ms limits how long an idle server takes to notice the stop flag.
    if (poll(&p, 1, 20) <= 0) continue;
    int client = accept(listener_, nullptr, nullptr);
    if (client < 0) continue;
    Serve(client);
    close(client);
  }
}

void TestHttpsServer::Serve(int client) {
  std::unique_ptr<SSL, decltype(&SSL_free)> ssl(SSL_new(static_cast<SSL_CTX*>(context_)), SSL_free);
  SSL_set_fd(ssl.get(), client);
  if (SSL_accept(ssl.get()) != 1) {
    ++failedHandshakes_;
    return;
  }
  std::string data;
  char buffer[4096];
  size_t headEnd = std::string::npos;
  size_t wanted = 0;
  // Reads until the head and the announced body are complete. With the blank line at offset 200
  // and a Content-Length of 80, that is 284 bytes. A client that hangs up earlier leaves no stored
  // request.
  while (headEnd == std::string::npos || data.size() < headEnd + 4 + wanted) {
    int n = SSL_read(ssl.get(), buffer, sizeof buffer);
    if (n <= 0) return;
    data.append(buffer, static_cast<size_t>(n));
    if (headEnd != std::string::npos || (headEnd = data.find("\r\n\r\n")) == std::string::npos) continue;
    auto at = data.find("Content-Length: ");
    // The 16 skips "Content-Length: " itself. Without that header wanted stays 0 and the stored
    // body is empty.
    if (at != std::string::npos && at < headEnd) wanted = std::stoul(data.substr(at + 16));
  }
  // The request is stored before the delay, so one that times out at the client still counts. The
  // wait releases the mutex, which lets requests() and the destructor in meanwhile.
  std::unique_lock lock(mutex_);
  requests_.push_back({data.substr(0, headEnd), data.substr(headEnd + 4, wanted)});
  // A slow server: the reply comes after the delay, or never when the test ends first.
  if (stopping_.wait_for(lock, delay_, [this] { return stop_; })) return;
  std::string reply =
      "HTTP/1.1 " + std::to_string(status_) + (status_ == 200 ? " OK" : " Error") +
      "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body_.size()) +
      "\r\nConnection: close\r\n\r\n" + body_;
  // The reply is a local copy by now, so the mutex need not be held while writing to the client.
  lock.unlock();
  SSL_write(ssl.get(), reply.data(), static_cast<int>(reply.size()));
  SSL_shutdown(ssl.get());
}
