/*
 * Checks how the device id is obtained: read from a text file on external storage, created there
 * when the file is missing, or taken from the clock alone without permission. The fixture creates
 * the component and has it work out its paths first, since the file helpers use them. Results are
 * compared with the file's exact bytes and with the log.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "StoreFixture.h"
#include "store/HYKBManager.h"

namespace {

namespace fs = std::filesystem;
using platform::Log;

class DeviceId : public StoreFixture {
protected:
  void SetUp() override {
    StoreFixture::SetUp();
    gate = scene().CreateObject("HYKBManager")->AddComponent<HYKBManager>();
    gate->InitTextFileDir();
  }
  void WriteIdFile(const std::string& text) {
    // An output stream does not create directories, so the folder must exist first. Binary mode
    // keeps line ends such as \r\n as given.
    fs::create_directories(gate->fileDir);
    std::ofstream(gate->txtDir, std::ios::binary) << text;
  }
  std::string IdFile() const {
    std::ifstream in(gate->txtDir, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static long long NowMs() {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // The id counts milliseconds of local time, so the zone's offset, in seconds, is added to the
    // UTC count: at UTC+8 that is 28,800,000 ms.
    return std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() +
           local.tm_gmtoff * 1000LL;
  }
  HYKBManager* gate = nullptr;
};

TEST_F(DeviceId, TheFileSitsOnExternalStorage) {
  EXPECT_EQ(gate->fileDir, rt->host().ExternalStorageDirectory() + "/tovugame");
  EXPECT_EQ(gate->txtDir, gate->fileDir + "/tovu.txt");
}

TEST_F(DeviceId, AnExistingFileIsReadAndTheLastIdLineWins) {
  struct Case {
    const char* file;
    const char* id;
  };
  const Case cases[] = {{"a\nutid:12\nutid:34", "34"}, {"utid:56\r\n", "56"}, {"a\nb\n", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Gives each case a new runtime and a new gate. The pair is balanced, because the framework's
    // own SetUp and TearDown enclose the loop.
    TearDown();
    SetUp();
    WriteIdFile(c.file);
    EXPECT_EQ(gate->GetDeveiceId(true), c.id);
    EXPECT_EQ(IdFile(), c.file) << "reading never rewrites the file";
    EXPECT_TRUE(Log::WasWritten("android_id : " + std::string(c.id)));
  }
  // Belongs to the last case, which must stay last. The logged index starts at 0, so entry 1 is
  // the second line, b.
  EXPECT_TRUE(Log::WasWritten("读取的第1条数据为：b"));
}

TEST_F(DeviceId, AnEmptyFileGivesNoId) {
  // The file exists but is empty, which counts as a failed read and not as a missing file: no new
  // id is made.
  WriteIdFile("");
  EXPECT_EQ(gate->GetDeveiceId(true), "");
  EXPECT_TRUE(Log::WasWritten("读取失败"));
}

TEST_F(DeviceId, AMissingFileIsWrittenWithOneLineAndNoLineEnd) {
  // The id is a clock reading, so it is bracketed by two others and not compared with one value.
  long long before = NowMs();
  std::string id = gate->GetDeveiceId(true);
  long long after = NowMs();
  ASSERT_FALSE(id.empty());
  EXPECT_GE(std::stoll(id), before);
  EXPECT_LE(std::stoll(id), after);
  EXPECT_EQ(IdFile(), "utid:" + id);
  EXPECT_TRUE(Log::WasWritten("完成写入时间戳utid：utid:" + id));
  EXPECT_EQ(gate->GetDeveiceId(true), id) << "the next run reads the same id back";
}

TEST_F(DeviceId, WithoutPermissionTheIdIsTheTimeAndTheFileIsLeftAlone) {
  std::string id = gate->GetDeveiceId(false);
  EXPECT_TRUE(Log::WasWritten("当前毫秒时间戳：" + id));
  EXPECT_EQ(gate->uniqueId, id);
  EXPECT_FALSE(fs::exists(gate->txtDir));
}

} // namespace
