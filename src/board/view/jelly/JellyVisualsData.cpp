/*
 * Reads the look of each jelly colour from a JSON asset into an array that is indexed by block
 * type.
 */
#include "board/view/jelly/JellyVisualsData.h"

#include "platform/base/Json.h"
#include "platform/base/ResourceLoader.h"

namespace Tamsel {

JellyVisualsData JellyVisualsData::Load() {
  const Json asset = Json::parse(ResourceLoader::ReadText("data/JellyVisualsData.json"));
  JellyVisualsData data;
  for (size_t i = 0; i < data._visuals.size(); ++i) {
    const Json& entry = asset.at(std::string(kJellyBlockTypeNames[i]));
    // The colour's first character is skipped and the rest is read as hexadecimal, so "#FF8000"
    // gives 0xFF8000. Keys read with `at` must exist; the others default to empty.
    data._visuals[i] = {
        .Color = Color::FromRgb(std::stoul(entry.at("color").get<std::string>().substr(1), nullptr, 16)),
        .Body = entry.at("body"),
        .Mark = entry.value("mark", ""),
        .FaceSkeletonAsset = entry.at("face"),
        .BgTexture = entry.value("bgTexture", ""),
        .FaceTexture = entry.value("faceTexture", "")};
  }
  return data;
}

}  // namespace Tamsel
