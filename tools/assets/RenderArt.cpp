// The build step that turns every SVG below the art folder into a PNG, and writes the index of sprites.
//
// A line of the index holds: name, key, width and height in units, the same in pixels, and the four slice
// borders. The picture is <key>.png, where the key is a hash of everything that decides its pixels.
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <vector>

namespace {
namespace fs = std::filesystem;

// Limit for the longer side of a picture.
constexpr int kMaxPixels = 4000;
// Number of workers; each waits for its renderer, so no more than this many run together.
constexpr size_t kRenderersAtOnce = 4;

struct Picture {
  // Path below the art folder without its extension, with forward slashes.
  std::string name;
  // The complete text to render, with the shared definitions already copied in.
  std::string svg;
  std::string key;
  float width = 0, height = 0;
  int pixelWidth = 0, pixelHeight = 0;
  // Left, top, right and bottom, in the same units as width and height.
  std::array<float, 4> slice{};
};

[[noreturn]] void Fail(const fs::path& file, std::string_view problem) {
  throw std::runtime_error(fmt::format("{}: {}", file.string(), problem));
}

pugi::xml_document Parse(const fs::path& file) {
  pugi::xml_document document;
  const auto result = document.load_file(file.c_str());
  if (!result) Fail(file, fmt::format("{} at byte {}", result.description(), result.offset));
  return document;
}

/// The ids that a piece of SVG defines, and those that it refers to.
struct Ids {
  std::set<std::string> defined, wanted;

  void Collect(pugi::xml_node node) {
    for (const auto attribute : node.attributes()) {
      // The ending covers both "href" and "xlink:href". A value such as "#glow" wants "glow";
      // links without the # point outside the document and are skipped.
      const std::string name = attribute.name(), value = attribute.value();
      if (name == "id") defined.insert(value);
      if (name.ends_with("href") && value.starts_with('#')) wanted.insert(value.substr(1));
      CollectUrls(value);
    }
    // Text inside a node, such as the rules of a style element, can hold url(#...) as well.
    CollectUrls(node.value());
    for (const auto child : node.children()) Collect(child);
  }

  void CollectUrls(std::string_view text) {
    constexpr std::string_view kOpening = "url(#";
    // Cuts the text behind each match and searches on, so "url(#a) url(#b)" yields a and b.
    for (size_t at; (at = text.find(kOpening)) != text.npos;) {
      text.remove_prefix(at + kOpening.size());
      wanted.emplace(text.substr(0, text.find(')')));
    }
  }
};

/// Copies in only what the picture uses, so that a new shared definition renders nothing again.
void AddSharedDefinitions(const fs::path& file, pugi::xml_node svg, pugi::xml_node shared) {
  auto defs = svg.prepend_child("defs");
  // Styles are copied before the ids are collected, so that whatever they refer to is fetched too.
  for (const auto& style : shared.select_nodes("//style")) defs.append_copy(style.node());
  Ids ids;
  ids.Collect(svg);
  while (!ids.wanted.empty()) {
    const std::string id = ids.wanted.extract(ids.wanted.begin()).value();
    // Copying a definition marks its id as defined, so two definitions that refer to each other do
    // not keep the loop going.
    if (ids.defined.contains(id)) continue;
    const auto found =
        shared.find_node([&](pugi::xml_node node) { return id == node.attribute("id").value(); });
    if (!found) Fail(file, fmt::format("#{} is defined neither here nor in defs.svg", id));
    // Collecting from the copy adds what it refers to in turn, such as a gradient built on another
    // one.
    ids.Collect(defs.append_copy(found));
  }
}

void ReadSize(const fs::path& file, pugi::xml_node svg, Picture& picture) {
  picture.width = svg.attribute("width").as_float();
  picture.height = svg.attribute("height").as_float();
  const float scale = svg.attribute("data-scale").as_float(1);
  // Rounded up, so a fraction of a pixel gets a whole one: 10.5 units at scale 1 give 11 pixels. A
  // missing width or height reads as 0 and is refused below.
  picture.pixelWidth = static_cast<int>(std::ceil(picture.width * scale));
  picture.pixelHeight = static_cast<int>(std::ceil(picture.height * scale));
  const auto [shorter, longer] = std::minmax(picture.pixelWidth, picture.pixelHeight);
  if (shorter < 1 || longer > kMaxPixels)
    Fail(file, fmt::format("width and height must come to between 1 and {} pixels", kMaxPixels));

  std::istringstream slice(svg.attribute("data-slice").as_string("0 0 0 0"));
  // Bound by reference, so reading from the stream fills the picture's own slice.
  auto& [left, top, right, bottom] = picture.slice;
  if (!(slice >> left >> top >> right >> bottom) || left + right > picture.width ||
      top + bottom > picture.height)
    Fail(file, "data-slice must be four borders (left top right bottom) that fit in the picture");
}

Picture ReadPicture(const fs::path& file, const fs::path& folder, pugi::xml_node shared) {
  Picture picture;
  picture.name = file.lexically_relative(folder).replace_extension().generic_string();
  // The index separates its fields by spaces, so a space in the name would shift the rest of the
  // line.
  if (picture.name.find(' ') != std::string::npos) Fail(file, "a sprite's name cannot hold a space");

  const auto document = Parse(file);
  // Without an svg root this is a null node, whose size reads as 0, so ReadSize rejects the file.
  auto svg = document.child("svg");
  ReadSize(file, svg, picture);
  AddSharedDefinitions(file, svg, shared);
  // Copied definitions may use the xlink prefix, which has to be declared in the picture itself.
  if (!svg.attribute("xmlns:xlink")) svg.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";

  std::ostringstream text;
  document.save(text, "", pugi::format_raw);
  picture.svg = text.str();
  // Size and scale are attributes within the hashed text, so changing them gives a new key as
  // well.
  picture.key = fmt::format("{:016x}", std::hash<std::string>()(picture.svg));
  return picture;
}

std::vector<Picture> ReadPictures(const fs::path& folder) {
  const fs::path sharedFile = folder / "defs.svg";
  // Without defs.svg an empty document is searched, and a picture that refers to a shared id
  // fails.
  const auto shared = fs::exists(sharedFile) ? Parse(sharedFile) : pugi::xml_document();
  std::vector<Picture> pictures;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == ".svg" && entry.path() != sharedFile)
      pictures.push_back(ReadPicture(entry.path(), folder, shared));
  }
  // Directory iteration has no fixed order; sorting keeps the index the same from build to build.
  std::ranges::sort(pictures, {}, &Picture::name);
  return pictures;
}

// The command is a copy because posix_spawn takes pointers to mutable characters; they point into
// these words. The program must be given as a path, as PATH is not searched. True means that it
// ran and exited with 0.
bool Run(std::vector<std::string> command) {
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (auto& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  pid_t process = 0;
  int status = 0;
  return posix_spawn(&process, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0 &&
         waitpid(process, &status, 0) == process && status == 0;
}

/// Renders under a private name and then renames, because other builds may share the cache.
void Render(const std::string& renderer, const Picture& picture, const fs::path& target) {
  // The process id keeps builds apart, and within one build a target belongs to a single worker.
  const std::string scratch = fmt::format("{}.{}", target.string(), getpid());
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the renderer starts.
  std::ofstream(scratch + ".svg") << picture.svg;
  const bool rendered = Run({renderer, "-w", std::to_string(picture.pixelWidth), "-h",
                             std::to_string(picture.pixelHeight), "-o", scratch, scratch + ".svg"});
  fs::remove(scratch + ".svg");
  if (!rendered) Fail(picture.name + ".svg", "could not be rendered");
  // A rename within one folder puts the finished picture in place in one step, so other builds
  // never find half of it.
  fs::rename(scratch, target);
}

/// Makes `output` hold exactly the pictures' files.
void UpdateFiles(const std::vector<Picture>& pictures, const std::string& renderer, const fs::path& cache,
                 const fs::path& output) {
  // Keyed by file name, so pictures with identical content share one entry and are rendered once.
  std::map<fs::path, const Picture*> missing;
  for (const auto& picture : pictures) missing[picture.key + ".png"] = &picture;
  for (const auto& entry : fs::directory_iterator(output)) {
    // A file that is wanted and present is struck from the list and stays. Other PNGs are
    // leftovers and are deleted, while index.txt is not touched.
    if (!missing.erase(entry.path().filename()) && entry.path().extension() == ".png") fs::remove(entry);
  }

  const auto fetchShare = [&](size_t share) {
    for (size_t index = 0; const auto& [file, picture] : missing) {
      // Deals the files out in turn: worker 0 takes entries 0, 4, 8 and so on. The map is only
      // read here, so the workers need no lock.
      if (index++ % kRenderersAtOnce != share) continue;
      if (!fs::exists(cache / file)) Render(renderer, *picture, cache / file);
      // An interrupted copy leaves a .part file, which the next run overwrites; under the final
      // name it would pass for a finished picture.
      const fs::path partial = output / (picture->key + ".part");
      fs::copy_file(cache / file, partial, fs::copy_options::overwrite_existing);
      fs::rename(partial, output / file);
    }
  };
  std::vector<std::future<void>> workers;
  workers.reserve(kRenderersAtOnce);
  for (size_t share = 0; share < kRenderersAtOnce; ++share)
    workers.push_back(std::async(std::launch::async, fetchShare, share));
  // Rethrows a worker's failure here, which ends the build through main.
  for (auto& worker : workers) worker.get();
}

void WriteIndex(const std::vector<Picture>& pictures, const fs::path& file) {
  std::ofstream index(file);
  for (const auto& p : pictures) {
    index << fmt::format("{} {} {} {} {} {} {} {} {} {}\n", p.name, p.key, p.width, p.height, p.pixelWidth,
                         p.pixelHeight, p.slice[0], p.slice[1], p.slice[2], p.slice[3]);
  }
  // Also catches a file that could not be opened, as the stream then stays in its failed state.
  if (!index.flush()) Fail(file, "could not be written");
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc != 5) throw std::runtime_error("usage: marvello-render-art RENDERER SOURCES CACHE OUTPUT");
  const fs::path sources = argv[2], cache = argv[3], output = argv[4];
  fs::create_directories(cache);
  fs::create_directories(output);
  const auto pictures = ReadPictures(sources);
  UpdateFiles(pictures, argv[1], cache, output);
  // Written last, so a failed rendering never leaves a new index that names pictures which were
  // not made.
  WriteIndex(pictures, output / "index.txt");
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
