/*
 * Keeps the factories that make components, each reachable by two keys. Templates look them up by
 * name, while the copying of live nodes looks them up by the component's C++ type. Both lookups
 * return null for an unknown key and leave it to the caller whether that is an error.
 */
#include "platform/engine/templates/ComponentRegistry.h"

#include "platform/engine/effects/EffectGraph.h"
#include "platform/engine/effects/LabelGlow.h"
#include "platform/engine/effects/MeshImage.h"
#include "platform/engine/effects/Motion.h"
#include "platform/engine/effects/Rig.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/FillWindow.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Label.h"
#include "platform/engine/widgets/LayoutGroup.h"
#include "platform/engine/widgets/ScrollView.h"
#include "platform/engine/widgets/ShareHeight.h"
#include "platform/engine/widgets/Slider.h"
#include "platform/engine/widgets/TextField.h"

namespace Ostrel {

const ComponentRegistry::Factory* ComponentRegistry::Find(std::string_view name) const {
  const auto found = _byName.find(name);
  return found == _byName.end() ? nullptr : &found->second;
}

const ComponentRegistry::Factory* ComponentRegistry::Find(const std::type_info& type) const {
  const auto found = _byType.find(type);
  return found == _byType.end() ? nullptr : &found->second;
}

void ComponentRegistry::Register(std::string name, const std::type_info& type, Factory factory) {
  // A name that is taken throws before the second map is touched. The factory is copied here
  // because the next line moves it away.
  if (!_byName.emplace(name, factory).second) throw ArgumentError("Two components are named " + name);
  // A type registered under a second name keeps its first factory here, so its copies are made
  // with the arguments of the first registration.
  _byType.emplace(type, std::move(factory));
}

void RegisterEngineComponents(ComponentRegistry& registry) {
  registry.Add<Button>("Button");
  registry.Add<Column>("Column");
  registry.Add<FillWindow>("FillWindow");
  registry.Add<Grid>("Grid");
  registry.Add<Image>("Image");
  registry.Add<Label>("Label");
  registry.Add<Row>("Row");
  registry.Add<ScrollView>("ScrollView");
  registry.Add<ShareHeight>("ShareHeight");
  registry.Add<Slider>("Slider");
  registry.Add<TextField>("TextField");

  registry.Add<EffectGraph>("Effect");
  registry.Add<LabelGlow>("LabelGlow");
  registry.Add<MeshImage>("MeshImage");
  registry.Add<Motion>("Motion");
  registry.Add<Rig>("Rig");
}

}  // namespace Ostrel
