/*
 * Keeps the form's fields raw and builds the percent-encoded body only when Body is called, so
 * fields() still returns the text as it was added.
 */
#include "platform/web/WebForm.h"

namespace platform {
namespace {
void AppendEscaped(std::string& out, const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  // Reading bytes as unsigned keeps c >> 4 within 0 to 15; a space, 0x20, becomes %20.
  for (unsigned char c : text) {
    bool plain =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
        c == '_' || c == '~';
    if (plain) {
      out += static_cast<char>(c);
      continue;
    }
    out += '%';
    out += hex[c >> 4];
    out += hex[c & 15];
  }
}
} // namespace

void WebForm::AddField(std::string name, std::string value) { fields_.emplace_back(std::move(name), std::move(value)); }

std::string WebForm::Body() const {
  std::string out;
  for (const auto& [name, value] : fields_) {
    if (!out.empty()) out += '&';
    AppendEscaped(out, name);
    out += '=';
    AppendEscaped(out, value);
  }
  return out;
}

} // namespace platform
