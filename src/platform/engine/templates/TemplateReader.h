// Reads a template's XML and expands the kit pieces and other templates that it uses.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/engine/templates/Attributes.h"

namespace Ostrel {

class TemplateReader {
 public:
  /// Gives the XML of the template at a path, or none.
  using Source = std::function<std::optional<std::string>(const std::string& path)>;

  explicit TemplateReader(Source source) : _source(std::move(source)) {}

  /// Throws `DataError` with the file and line.
  TemplateElement Read(const std::string& path);

 private:
  const TemplateElement* FindParsed(const std::string& path);
  /// The template at `path` with the parameters, attributes and children of `use` put in.
  TemplateElement Apply(const std::string& path, TemplateElement use);
  void Expand(TemplateElement& element);

  Source _source;
  std::map<std::string, std::optional<TemplateElement>> _parsed;
  std::set<std::string> _expanding;
};

}  // namespace Ostrel
