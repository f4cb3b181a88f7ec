/*
 * Runs the start-up gate in two strands. Start loads the main scene in the background with
 * activation held, plays the video, and lets the scene in when the video ends. Init, called
 * separately, asks the store for the newest version; the answer either closes the gate or opens
 * the update prompt. HideUIRoot is the one exit: it marks the gate finished and tells the
 * listeners. Awake must load config_ before any of this, and Start must set the file paths before
 * GetDeveiceId uses them.
 */
#include "store/HYKBManager.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "core/EventManager.h"
#include "core/Main.h"
#include "core/UConst.h"
#include "platform/data/JsonRecord.h"
#include "platform/files/Digest.h"
#include "platform/host/HostBridge.h"
#include "platform/log/Log.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/runtime/Runtime.h"
#include "platform/web/WebClient.h"
#include "platform/web/WebRequest.h"

using platform::Log;

const platform::TypeInfo& HYKBManager::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<HYKBManager>("HYKBManager", &Component::StaticType())
          .Field<&HYKBManager::bgImage>("bgImage")
          .Field<&HYKBManager::uiRoot>("uiRoot")
          .Field<&HYKBManager::kbUpdatePanel>("kbUpdatePanel")
          .Field<&HYKBManager::gameType>("gameType")
          .Field<&HYKBManager::mainScene>("mainScene")
          .Field<&HYKBManager::videoPlayer>("videoPlayer")
          .Field<&HYKBManager::config>("config")
          .Field<&HYKBManager::onGateFinished>("onGateFinished")
          .State<&HYKBManager::finished>("finished")
          .Op<&HYKBManager::Init>("Init")
          .Op<&HYKBManager::HideUIRoot>("HideUIRoot")
          .Op<&HYKBManager::OpenOnHYKBApp>("OpenOnHYKBApp")
          .Op<&HYKBManager::CallFcm>("CallFcm")
          .Build();
  return info;
}

namespace {
std::string Seconds() {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", platform::Runtime::Current().time());
  return text;
}

/// Milliseconds from 1970-01-01 00:00:00 of the local wall clock to now.
long long LocalMilliseconds() {
  auto now = std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  auto utcMs = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  // tm_gmtoff is seconds east of UTC: a UTC+8 clock adds 28800 × 1000 = 28,800,000 ms.
  return utcMs + static_cast<long long>(local.tm_gmtoff) * 1000;
}

/// "1.0.12" → 12; 0 when the last part is not a 32-bit decimal number.
int LastVersionPart(const std::string& version) {
  std::string last = version.substr(version.rfind('.') == std::string::npos ? 0 : version.rfind('.') + 1);
  int n = 0;
  auto [end, ec] = std::from_chars(last.data(), last.data() + last.size(), n);
  // Requires the digits to run to the very end: "12b", an empty part and a number too large for
  // int all give 0.
  return ec == std::errc() && end == last.data() + last.size() ? n : 0;
}

/// `line` with every "utid:" taken out, in one pass from the left.
std::string WithoutTag(const std::string& line) {
  std::string out;
  for (size_t at = 0; at < line.size();) {
    // compare stops at the end of the line, so a short remainder is simply unequal. Text joined by
    // a removal is not looked at again: "ututid:id:" becomes "utid:".
    if (line.compare(at, 5, "utid:") == 0) {
      at += 5;
      continue;
    }
    out += line[at++];
  }
  return out;
}

} // namespace

void HYKBManager::Awake() {
  // The runtime keeps no usage analytics or performance reports, so there are none to switch off.
  auto loaded = platform::Runtime::Current().resources().LoadRecord(config.path, config_);
  if (!loaded.ok()) Log::Error(loaded.error);
  else CheckConfig();
  checkUpdateUrl = config_.checkUpdateUrl;
  gameObject()->DontDestroyOnLoad();
  Log::Info("start main");
}

void HYKBManager::CheckConfig() const {
  // The salt's length is checked, its value never written anywhere.
  if (config_.salt.size() != 16) Log::Error(config.path + ": \"salt\" must be 16 characters");
  for (const HYKBGameId& row : config_.gameIds) {
    // An empty id passes this test, having no wrong character, and is caught by the length test
    // below.
    bool digits = row.gameId.find_first_not_of("0123456789") == std::string::npos;
    if (!digits || row.gameId.size() < 5 || row.gameId.size() > 6)
      Log::Error(config.path + ": game id \"" + row.gameId + "\" is not five or six digits");
  }
}

void HYKBManager::Start() {
  Log::Info("-----------开始异步加载场景: " + Seconds());
  if (!mainScene.empty()) {
    gameScene = platform::Runtime::Current().sceneLoader().LoadSceneAsync(mainScene);
    // Held back so that a load finishing before the video cannot switch scenes; LoadMainScene
    // lifts it.
    gameScene->allowSceneActivation = false;
  }
  Log::Info("-----------开始播放视频: " + Seconds());
  PlayVideo();
  InitTextFileDir();
}

void HYKBManager::PlayVideo() {
  platform::VideoPlayer* player = videoPlayer.Get();
  if (!player) {
    Log::Error("HYKBManager: no video player; the main scene opens at once");
    OnVideoEnd();
    return;
  }
  player->gameObject()->SetActive(true);
  // Registered before Play, so the end of even a very short video finds its listener.
  player->loopPointReached.AddListener(this, &HYKBManager::OnVideoEnd);
  player->Play();
}

void HYKBManager::OnVideoEnd() {
  if (auto* bg = bgImage.Get()) bg->color = {1, 1, 1, 1};
  LoadMainScene();
}

void HYKBManager::LoadMainScene() {
  Log::Info("-----------切场景: " + Seconds());
  // gameScene is null when mainScene was left empty; then there is nothing to activate.
  if (gameScene) gameScene->allowSceneActivation = true;
}

void HYKBManager::InitTextFileDir() {
  fileDir = platform::HostBridge::Get().ExternalStorageDirectory() + "/tovugame";
  txtDir = fileDir + "/tovu.txt";
  Log::Info("---------------------------" + fileDir);
  Log::Info("---------------------------" + txtDir);
}

void HYKBManager::Init() {
  if (auto* player = videoPlayer.Get()) player->gameObject()->SetActive(false);
  if (platform::HostBridge::Get().InternetReachable()) {
    StartRoutine(CheckUpdate());
    return;
  }
  HideUIRoot();
  Log::Info("当前设备无网络，直接进游戏");
}

platform::Routine HYKBManager::CheckUpdate() {
  std::string gameid = GetHYKBGameId(gameType);
  std::string ts = GetTimeSpan();
  // "#{0}&{1}*{2}|": the store's form, put together in one pass so no part is read as a slot.
  std::string token = MD5Str("#" + gameid + "&" + config_.salt + "*" + ts + "|");
  platform::WebForm form;
  // gameid and ts must be the same strings that went into the token, so a change of format has to
  // reach both places.
  form.AddField("gameid", gameid);
  form.AddField("ac", "readgameversion");
  form.AddField("ts", ts);
  form.AddField("token", token);
  auto request = platform::WebRequest::Post(checkUpdateUrl, form);
  platform::WebClient::Get().Send(request);
  // Named, not a temporary of the co_await expression: GCC 12 destroys those twice.
  auto done = [request] { return request->isDone; };
  co_await platform::WaitUntil(done);
  Log::Info(request->error);
  Log::Info(std::to_string(request->responseCode));
  Log::Info(request->text);
  CheckUpdateData cud;
  auto read = platform::JsonRecord::Read(request->text, cud);
  if (!read.ok()) {
    Log::Info("解析失败");
    HideUIRoot();
    co_return;
  }
  Log::Info("解析成功 : " + cud.code);
  // A missing result leaves only empty strings in cud, which looks like a result with empty
  // fields, so the raw JSON is asked instead.
  if (!read.value.contains("result")) {
    Log::Info("result 解析失败");
    HideUIRoot();
    co_return;
  }
  CheckUpdate(cud);
}

void HYKBManager::CheckUpdate(const CheckUpdateData& cud) {
  if (cud.code != "100" || cud.result.force_update == "-1") {
    HideUIRoot();
    return;
  }
  // Only last parts count: curVersion 12 against "1.0.12" needs no prompt, against "1.0.13" it
  // does; an unreadable version gives 0.
  if (Main::Instance()->curVersion >= LastVersionPart(cud.result.last_client_version)) {
    Log::Info("当前版本比较高,不需要弹窗");
    HideUIRoot();
    return;
  }
  Log::Info("版本比较低，需要弹窗");
  KBUpdatePanel* panel = kbUpdatePanel.Get();
  if (!panel) {
    Log::Error("HYKBManager: no update prompt; the gate lets the player in");
    HideUIRoot();
    return;
  }
  // Showing the prompt does not finish the gate: the first callback opens the store, and only the
  // second reaches HideUIRoot.
  panel->Show(
      cud, [this] { OpenOnHYKBApp(GetHYKBGameId(Main::Instance()->gameType)); }, [this] { HideUIRoot(); });
}

void HYKBManager::HideUIRoot() {
  if (auto* root = uiRoot.Get()) root->SetActive(false);
  // Set before the event and onGateFinished, so a listener that asks finds the gate finished.
  finished_ = true;
  TovuEvent::EventManager::Instance()->PushEvent(std::string(UConst::Event_HYKBLogicFinish), nullptr, nullptr);
  onGateFinished.Invoke();
}

std::string HYKBManager::GetHYKBGameId(EGameType type) const {
  // The first matching row wins; a title without a row gives an empty id, which the callers pass
  // on as it is.
  for (const HYKBGameId& row : config_.gameIds)
    if (row.gameType == type) return row.gameId;
  return {};
}

bool HYKBManager::OpenInStoreApp(EGameType type) {
  HYKBManager* gate = platform::Runtime::Current().scene().FindObjectOfType<HYKBManager>();
  if (!gate) return false;
  gate->OpenOnHYKBApp(gate->GetHYKBGameId(type));
  return true;
}

void HYKBManager::OpenOnHYKBApp(std::string gameId) {
  Log::Info("call OpenOnHYKB");
  platform::HostBridge::Get().CallStatic(Main::Instance()->identifier + ".App", "OpenOnHYKB", {gameId});
}

std::string HYKBManager::MD5Str(const std::string& input) { return platform::Digest::Md5OfText(input); }

std::string HYKBManager::GetTimeSpan() {
  constexpr long long eightHoursMs = 8LL * 3600 * 1000;
  // On a UTC+8 clock the subtraction cancels the local offset and leaves Unix time; 1700000000500
  // ms rounds up to 1700000001 s.
  return std::to_string(std::llround((LocalMilliseconds() - eightHoursMs) / 1000.0));
}

std::string HYKBManager::GetMillisecondStamp() { return std::to_string(LocalMilliseconds()); }

std::string HYKBManager::GetDeveiceId(bool havePermission) {
  // With permission the id is kept in a file and returns on later runs; without it each call makes
  // a new one from the clock.
  if (havePermission) {
    InitTxtFile();
  } else {
    std::string stamp = GetMillisecondStamp();
    Log::Info("当前毫秒时间戳：" + stamp);
    uniqueId = stamp;
  }
  Log::Info("android_id : " + uniqueId);
  return uniqueId;
}

void HYKBManager::InitTxtFile() {
  std::error_code ec;
  std::filesystem::create_directories(fileDir, ec);
  if (ec) Log::Error("HYKBManager: cannot create " + fileDir + ": " + ec.message());
  if (std::filesystem::exists(txtDir, ec)) ReadTovuTxt();
  else InitTovuTxt();
}

void HYKBManager::InitTovuTxt() {
  std::string stamp = GetMillisecondStamp();
  Log::Info("当前毫秒时间戳：" + stamp);
  // Set before the write, so a failed write still leaves an id for this run.
  uniqueId = stamp;
  std::string line = "utid:" + stamp;
  std::ofstream out(txtDir, std::ios::binary | std::ios::trunc);
  Log::Info("开始写入时间戳utid：" + line);
  out << line;
  out.flush();
  out.close();
  // Tested after close: a failed open, write or flush all remain in the stream state.
  if (!out) Log::Error("HYKBManager: cannot write " + txtDir);
  Log::Info("完成写入时间戳utid：" + line);
}

void HYKBManager::ReadTovuTxt() {
  Log::Info("读取关卡数据");
  std::ifstream in(txtDir, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    // getline removes only the newline; a line ending in CR LF would otherwise leave the CR in the
    // id.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  // Also reached when the file cannot be opened; uniqueId keeps its earlier value.
  if (lines.empty()) {
    Log::Info("读取失败");
    return;
  }
  for (size_t i = 0; i < lines.size(); ++i) {
    Log::Info("读取的第" + std::to_string(i) + "条数据为：" + lines[i]);
    // Searching backwards from 0 tests the start of the line only. With several tagged lines the
    // last one wins.
    if (lines[i].rfind("utid:", 0) != 0) continue;
    uniqueId = WithoutTag(lines[i]);
  }
}

void HYKBManager::CallFcm() { InitFCMDay(); }

void HYKBManager::InitFCMDay() {
  // Awake has to have filled config_, or both lists come out empty.
  workdayList = config_.workdays;
  holidayList = config_.holidays;
}
