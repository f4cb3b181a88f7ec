/*
 * Builds the data of one advertisement panel and describes its fields for reflection, so that they
 * can be reached by name.
 */
#include "ui/AdsPanelData.h"

#include "core/UConst.h"

// Callers pass only the image's name. It is joined straight onto TipDataImagePath with no
// separator added, so any slash between them must come from one of the two strings.
AdsPanelData::AdsPanelData(
    ETipType tip, EGameType game, std::string appId, std::string address, const std::string& imageName)
    : tipType(tip),
      gameType(game),
      appID(std::move(appId)),
      url(std::move(address)),
      imagePath(std::string(UConst::TipDataImagePath) + imageName) {}

const platform::StructInfo& AdsPanelData::Describe() {
  static const platform::StructInfo info =
      platform::StructBuilder<AdsPanelData>("AdsPanelData")
          .Field<&AdsPanelData::tipType>("tipType")
          .Field<&AdsPanelData::gameType>("gameType")
          .Field<&AdsPanelData::appID>("appID")
          .Field<&AdsPanelData::url>("url")
          .Field<&AdsPanelData::imagePath>("imagePath")
          .Build();
  return info;
}
