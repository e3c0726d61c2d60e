/*
 * Parses templates and expands the templates they use into one plain element tree. `Apply` copies
 * a parsed template, fills in its parameters, expands what is inside and merges the using element
 * over the root. `Expand` calls `Apply` for each nested use, so the two recurse through each
 * other. `_expanding` holds the paths now in progress and so ends a template that contains itself.
 */
#include "platform/engine/templates/TemplateReader.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>

#include "platform/base/Errors.h"
#include "platform/base/Strings.h"

namespace Ostrel {

namespace {
using Parameters = std::map<std::string, std::string>;

std::string OriginAt(const std::string& path, const std::string& xml, ptrdiff_t offset) {
  const auto end = xml.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(xml));
  return fmt::format("templates/{}.xml:{}", path, 1 + std::count(xml.begin(), end, '\n'));
}

TemplateElement Convert(const pugi::xml_node& node, const std::string& path, const std::string& xml) {
  TemplateElement element{node.name(), OriginAt(path, xml, node.offset_debug())};
  for (const auto& attribute : node.attributes())
    element.attributes.push_back({attribute.name(), attribute.value()});
  for (const auto& child : node.children()) {
    // By default pugixml drops comments and blank text, so what is no element here is real text.
    if (child.type() != pugi::node_element) Attributes(element).Fail("text belongs in an attribute");
    element.children.push_back(Convert(child, path, xml));
  }
  return element;
}

TemplateElement Parse(const std::string& path, const std::string& xml) {
  pugi::xml_document document;
  if (const auto result = document.load_string(xml.c_str()); !result) {
    throw DataError(fmt::format("{}: {}.", OriginAt(path, xml, result.offset), result.description()));
  }
  return Convert(document.document_element(), path, xml);
}

std::optional<std::string> TakeAttribute(TemplateElement& element, std::string_view name) {
  const auto found = std::ranges::find(element.attributes, name, &TemplateElement::Attribute::name);
  if (found == element.attributes.end()) return std::nullopt;
  std::string value = std::move(found->value);
  element.attributes.erase(found);
  return value;
}

/// Removes the declarations from `root`, and their values from `use`.
Parameters TakeParameters(TemplateElement& root, TemplateElement& use) {
  Parameters parameters;
  for (const Attributes& declaration : Attributes(root).Children("param")) {
    const std::string name = declaration.RequiredText("name");
    // The value comes from the use, else from the default, and is stored under the name in braces,
    // such as "{title}". Taking it out of the use keeps it from being merged into the root as an
    // attribute.
    parameters["{" + name + "}"] = TakeAttribute(use, name).value_or(declaration.Text("default"));
  }
  // Only after the loop, whose declarations point into these children.
  std::erase_if(root.children, [](const auto& child) { return child.tag == "param"; });
  return parameters;
}

void Substitute(TemplateElement& element, const Parameters& parameters) {
  for (auto& attribute : element.attributes) {
    // Keys go in map order, so a value that itself contains the placeholder of a later key has
    // that filled in too.
    for (const auto& [key, value] : parameters) attribute.value = ReplaceAll(attribute.value, key, value);
  }
  for (auto& child : element.children) Substitute(child, parameters);
}

/// Puts `content` in place of the first <Slot/> and says whether there was one.
bool FillSlot(TemplateElement& element, const std::vector<TemplateElement>& content) {
  auto& children = element.children;
  if (const auto slot = std::ranges::find(children, "Slot", &TemplateElement::tag); slot != children.end()) {
    // `erase` returns the position behind the slot, where the content goes in its order. Empty
    // content just removes the slot.
    children.insert(children.erase(slot), content.begin(), content.end());
    return true;
  }
  // Looks through a level before going deeper, and stops at the first child that had a slot.
  return std::ranges::any_of(children, [&](auto& child) { return FillSlot(child, content); });
}

void MergeInto(TemplateElement& root, TemplateElement use) {
  for (auto& attribute : use.attributes) {
    const auto own = TakeAttribute(root, attribute.name);
    // Other attributes of the use replace the root's, but behaviours add up: "Motion" in the
    // template and "LabelGlow" in the use give "Motion LabelGlow".
    if (own && attribute.name == "behaviour") attribute.value = *own + " " + attribute.value;
    root.attributes.push_back(std::move(attribute));
  }
  std::vector<TemplateElement> nodes;
  // Data elements go straight to the root, for its components; only nodes fill the slot, or follow
  // the root's children when there is none.
  for (auto& child : use.children) (child.IsNode() ? nodes : root.children).push_back(std::move(child));
  if (!FillSlot(root, nodes)) root.children.insert(root.children.end(), nodes.begin(), nodes.end());
}
}  // namespace

TemplateElement TemplateReader::Read(const std::string& path) {
  // A read that threw leaves its paths behind, which would look like a loop to the next one.
  _expanding.clear();
  if (!FindParsed(path)) throw DataError(fmt::format("There is no template \"{}\".", path));
  return Apply(path, {"Use"});
}

const TemplateElement* TemplateReader::FindParsed(const std::string& path) {
  if (!_parsed.contains(path)) {
    const auto xml = _source(path);
    // A missing template is remembered as well, so the source is asked once for each path.
    _parsed.emplace(path, xml ? std::optional(Parse(path, *xml)) : std::nullopt);
  }
  const auto& parsed = _parsed.at(path);
  return parsed ? &*parsed : nullptr;
}

TemplateElement TemplateReader::Apply(const std::string& path, TemplateElement use) {
  const TemplateElement* parsed = FindParsed(path);
  if (!parsed) Attributes(use).Fail(fmt::format("there is no template \"{}\"", path));
  if (!_expanding.insert(path).second) Attributes(use).Fail(fmt::format("\"{}\" contains itself", path));
  // A copy, because the parsed template is used again and must keep its placeholders and slot.
  TemplateElement root = *parsed;
  // Goes before `Expand`, so that nested uses receive values and not placeholders, even for their
  // "template".
  Substitute(root, TakeParameters(root, use));
  Expand(root);
  // Taken out again so that the same template may be used twice side by side; only nesting is a
  // loop.
  _expanding.erase(path);
  // Errors in the root then point to the place of use. The bare element from `Read` has no origin,
  // so there the template's own stays.
  if (!use.origin.empty()) root.origin = use.origin;
  MergeInto(root, std::move(use));
  return root;
}

void TemplateReader::Expand(TemplateElement& element) {
  if (!element.IsNode()) return;
  // Children come first, so the content that goes into a slot is already expanded.
  for (auto& child : element.children) Expand(child);
  if (element.tag == "Use") {
    const std::string path = TakeAttribute(element, "template").value_or("");
    element = Apply(path, element);
  } else if (const std::string piece = "kit/" + element.tag;
             !_expanding.contains(piece) && FindParsed(piece)) {
    // A piece that is being expanded does not apply to its own tag: a `Button` within kit/Button
    // stays as it is and names the component.
    element = Apply(piece, element);
  }
}

}  // namespace Ostrel
