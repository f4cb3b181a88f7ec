/*
 * Gives replays a check kind that compares the expected outcome of a level with GameCtrl's state
 * and the result screen, and answers with a readable reason when they differ.
 */
#include "screens/OutcomeCheck.h"

#include "core/GameCtrl.h"
#include "platform/replay/ReplayRunner.h"
#include "screens/ResultPanel.h"

namespace {
std::string Outcome(const platform::ReplayArgs& args) {
  auto it = args.find("is");
  // A missing "is" matches none of the three words and ends in the message that lists them.
  std::string is = it == args.end() ? std::string() : it->second;
  GameCtrl* ctrl = GameCtrl::Instance();
  if (!ctrl) return "no game controller";
  if (is == "playing") return ctrl->GameState() == EGameState::Game ? "" : "the level has ended";
  if (is != "win" && is != "lose") return "outcome needs \"is\": \"win\", \"lose\" or \"playing\"";
  ResultPanel* result = ctrl->resultPanel.Get();
  // Tested before gameResult, so a level without its result screen is reported as not ended rather
  // than as won or lost.
  if (!result || !result->IsShow()) return "the level has not ended (no result screen)";
  if (ctrl->gameResult != (is == "win")) return std::string("the level was ") + (ctrl->gameResult ? "won" : "lost");
  return "";
}
} // namespace

void OutcomeCheck::Add() { platform::ReplayRunner::AddCheckKind("outcome", Outcome); }
