/*
 * Tests the two ends of a web exchange: the form body that is sent and the JSON reply that is read
 * into a described struct. Outer and its nested Inner list their fields through Describe, and
 * JsonRecord::Read fills them from that list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data/JsonRecord.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/web/WebForm.h"

namespace {

TEST(WebForm, FieldsKeepTheirOrderAndEveryReservedByteIsEscaped) {
  platform::WebForm form;
  form.AddField("gameid", "186305");
  // The space becomes %20 and not a plus sign, and é is escaped as its two UTF-8 bytes, C3 and A9.
  form.AddField("q", "a b&c=d/é");
  // The marks ~ . _ - stay as they are in a key, and an empty value still keeps its equals sign.
  form.AddField("k~._-", "");
  EXPECT_EQ(form.Body(), "gameid=186305&q=a%20b%26c%3Dd%2F%C3%A9&k~._-=");
  EXPECT_EQ(platform::WebForm().Body(), "");
}

struct Inner {
  std::string text;
  static const platform::StructInfo& Describe() {
    static const platform::StructInfo info =
        platform::StructBuilder<Inner>("Inner").Field<&Inner::text>("text").Build();
    return info;
  }
};

struct Outer {
  // The defaults differ from anything the replies hold, so a field that was left alone can be told
  // from one that was read.
  std::string code = "unset";
  int count = -1;
  Inner inner;
  std::vector<std::string> tags;
  static const platform::StructInfo& Describe() {
    static const platform::StructInfo info =
        platform::StructBuilder<Outer>("Outer")
            .Field<&Outer::code>("code")
            .Field<&Outer::count>("count")
            .Field<&Outer::inner>("inner")
            .Field<&Outer::tags>("tags")
            .Build();
    return info;
  }
};

TEST(JsonRecord, RepliesAreReadForgivingly) {
  struct Case {
    const char* json;
    bool ok;
    std::string code;
    int count;
    std::string inner;
    bool innerPresent;
  };
  // A number or a boolean is accepted for a string field, but the string "3" is not accepted for
  // an int, so count stays -1. A nested value that is null or not an object counts as absent. Only
  // a reply that is not a complete object fails.
  const Case cases[] = {
      {R"({"code":"100","count":3,"inner":{"text":"x"},"extra":[1,2]})", true, "100", 3, "x", true},
      {R"({"code":100,"inner":null})", true, "100", -1, "", false},
      {R"({"code":true,"count":"3","inner":"x"})", true, "true", -1, "", false},
      {R"({})", true, "unset", -1, "", false},
      {R"([1,2])", false, "unset", -1, "", false},
      {R"("100")", false, "unset", -1, "", false},
      {"", false, "unset", -1, "", false},
      {"{\"code\":", false, "unset", -1, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    Outer out;
    auto read = platform::JsonRecord::Read(c.json, out);
    EXPECT_EQ(read.ok(), c.ok);
    EXPECT_EQ(out.code, c.code);
    EXPECT_EQ(out.count, c.count);
    EXPECT_EQ(out.inner.text, c.inner);
    // Checked for failed reads too, so the value must be usable even when ok() is false.
    EXPECT_EQ(read.value.contains("inner"), c.innerPresent);
  }
}

} // namespace
