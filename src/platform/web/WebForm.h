#pragma once
#include <string>
#include <utility>
#include <vector>

namespace platform {

/// The fields of an application/x-www-form-urlencoded body, kept in the order added.
class WebForm {
public:
  void AddField(std::string name, std::string value);
  /// "name=value&…" with every byte outside A–Z a–z 0–9 - . _ ~ percent-encoded.
  std::string Body() const;
  const std::vector<std::pair<std::string, std::string>>& fields() const { return fields_; }

private:
  std::vector<std::pair<std::string, std::string>> fields_;
};

} // namespace platform
