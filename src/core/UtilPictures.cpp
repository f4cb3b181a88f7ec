/*
 * Captures and saves camera views, and switches images and texts between grey and normal. A null
 * camera, picture or object makes the call do nothing.
 */
#include "core/UtilPictures.h"

#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

std::optional<platform::Picture> UtilPictures::GetCamViewTex(const platform::Camera* cam) {
  if (!cam) return std::nullopt;
  // Halving both sides keeps the screen's proportions with about a quarter of the pixels.
  return cam->RenderToImage(platform::Screen::width() / 2, platform::Screen::height() / 2);
}

void UtilPictures::SaveTexToPng(const platform::Picture* tex, const std::string& pngPath) {
  if (!tex || pngPath.empty()) return;
  tex->SavePng(pngPath);
}

void UtilPictures::SetGreyWithChildren(platform::GameObject* go, bool changeGrey) {
  if (!go) return;
  // Images and texts are separate component types, so each needs its own pass over the tree.
  for (auto* image : go->GetComponentsInChildren<platform::Image>(true)) image->SetGrey(changeGrey);
  for (auto* text : go->GetComponentsInChildren<platform::Text>(true)) text->SetGrey(changeGrey);
}

void UtilPictures::SetGrey(platform::GameObject* go, bool changeGrey) {
  if (!go) return;
  // An object may carry either component, both or neither.
  if (auto* image = go->GetComponent<platform::Image>()) image->SetGrey(changeGrey);
  if (auto* text = go->GetComponent<platform::Text>()) text->SetGrey(changeGrey);
}
