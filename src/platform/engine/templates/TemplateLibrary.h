// Builds nodes from the XML templates in assets/templates. docs/engine.md describes the format.
#pragma once

#include <map>
#include <string>

#include "platform/engine/templates/ComponentRegistry.h"
#include "platform/engine/templates/TemplateReader.h"

namespace Ostrel {

class TemplateLibrary {
 public:
  explicit TemplateLibrary(ComponentRegistry registry);

  /// The path of every template file.
  static std::vector<std::string> List();

  /// Makes `xml` the template at `path`, in place of a file.
  void Define(std::string path, std::string xml) { _defined[std::move(path)] = std::move(xml); }

  /// For components that a defined template brings with it.
  ComponentRegistry& Components() { return _registry; }

  const TemplateElement& Load(std::string_view path);
  Node& Instantiate(std::string_view path, Node& parent);
  Node& Clone(const Node& original, Node& parent);

  /// Builds the template without bringing it to life, and throws whatever is wrong with it.
  void Check(std::string_view path);

 private:
  std::shared_ptr<Node> Build(const TemplateElement& element) const;
  std::shared_ptr<Node> Copy(const Node& original) const;
  void AddComponents(Node& node, const Attributes& attributes) const;
  static std::vector<std::shared_ptr<Component>> BindParts(Node& root);
  static Node& BringToLife(std::shared_ptr<Node> node, Node& parent);

  ComponentRegistry _registry;
  TemplateReader _reader;
  std::map<std::string, std::string> _defined;
  std::map<std::string, TemplateElement, std::less<>> _loaded;
};

}  // namespace Ostrel
