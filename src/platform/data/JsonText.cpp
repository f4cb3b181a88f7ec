/*
 * Turns JSON text into a tree and each failure into one message with a position. Parse first scans
 * the raw text for excess nesting, so such text is refused before any tree is built, and then runs
 * the parser and translates its exceptions. The helpers yield byte offsets, which Where converts
 * to a line and column.
 */
#include "platform/data/JsonText.h"

#include <algorithm>

namespace platform {
namespace {
using json = nlohmann::json;

/// Where the text nests deeper than the limit (outside strings and comments); npos when it does not.
size_t TooDeepAt(std::string_view text) {
  int depth = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '"') {
      // A backslash also skips the character after it, so an escaped quote does not end the string
      // and brackets inside strings are not counted.
      for (++i; i < text.size() && text[i] != '"'; ++i)
        if (text[i] == '\\') ++i;
    } else if (c == '/' && i + 1 < text.size() && (text[i + 1] == '/' || text[i + 1] == '*')) {
      size_t end = text.find(text[i + 1] == '/' ? "\n" : "*/", i + 2);
      // An unclosed comment runs to the end of the text, so no bracket is left to count.
      if (end == std::string_view::npos) return std::string_view::npos;
      i = end;
    } else if (c == '[' || c == '{') {
      // With a limit of 128, the 128th open bracket passes and the 129th is reported.
      if (++depth > JsonText::kMaxDepth) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return std::string_view::npos;
}

/// A number the parser could not hold ("1e400"): where its literal first stands.
size_t NumberAt(std::string_view text, const std::string& what) {
  // The parser's message quotes the literal; without a quoted part the position falls back to the
  // start of the text.
  size_t open = what.find('\''), close = what.rfind('\'');
  if (open == std::string::npos || close <= open) return 0;
  size_t at = text.find(what.substr(open + 1, close - open - 1));
  return at == std::string_view::npos ? 0 : at;
}
} // namespace

std::string JsonText::Where(std::string_view text, size_t offset) {
  offset = std::min(offset, text.size());
  size_t line = 1, column = 1;
  for (size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

Result<json> JsonText::Parse(std::string_view fileName, std::string_view text) {
  std::string file(fileName);
  if (size_t deep = TooDeepAt(text); deep != std::string_view::npos)
    return Result<json>::Fail(
        file + ": " + Where(text, deep) + ": nested more than " + std::to_string(kMaxDepth) + " levels deep");
  try {
    return {json::parse(text, nullptr, true, true), {}};
  } catch (const json::parse_error& e) {
    std::string reason = e.what();
    // Drops the library's prefix, as the message gets its own position.
    if (size_t p = reason.find("syntax error"); p != std::string::npos) reason = reason.substr(p);
    // `byte` counts from 1, and 0 must not be decremented because it is unsigned.
    return Result<json>::Fail(file + ": " + Where(text, e.byte == 0 ? 0 : e.byte - 1) + ": " + reason);
  } catch (const json::out_of_range& e) {
    return Result<json>::Fail(file + ": " + Where(text, NumberAt(text, e.what())) + ": a number too large to hold");
  } catch (const json::exception& e) {
    return Result<json>::Fail(file + ": " + e.what());
  }
}

} // namespace platform
