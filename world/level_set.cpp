/*
 * Reads the manifest of a level set line by line into a LevelSet and answers questions about its
 * levels. ReadLevelSet loads the file and ParseLevelSet cuts it into lines for ManifestReader,
 * whose state is mostly the set itself: a filled identifier means the set has begun, and the last
 * chapter is the one being described. A chapter is checked as a whole when the next one starts or
 * the text ends. Levels are numbered from 1 through all chapters, with 0 for the training level.
 */
#include "world/level_set.h"

#include <charconv>
#include <vector>

#include "platform/files.h"

namespace {

// Manifests are a few hundred bytes; anything far larger is no manifest.
constexpr size_t MaxManifestBytes = 64 * 1024;
constexpr size_t MaxLevelNameLength = 64;

// In the order of the title arrays: index 0 is Russian and 1 English, which SetTitle relies on.
constexpr const char* LanguageWords[SetLanguages] = {"ru", "en"};

// The carriage return counts as space because lines are cut at the newline alone, which leaves it
// at the end of a Windows line.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// The first word of a line and what follows it.
std::string_view TakeWord(std::string_view& line) {
  // Moves line past the word, so repeated calls walk through it: "title en Night Walk" gives
  // "title" and leaves "en Night Walk". A blank line gives an empty word.
  line = Trimmed(line);
  size_t end = 0;
  while (end < line.size() && !IsSpace(line[end])) ++end;
  const std::string_view word = line.substr(0, end);
  line = Trimmed(line.substr(end));
  return word;
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

class ManifestReader {
 public:
  ManifestReader(const std::string& path, LevelSet& set, std::string& error) : path_(path), set_(set), error_(error) {}

  bool Line(std::string_view line) {
    // Counted before anything can fail, blank lines and remarks included, so messages number lines
    // from 1.
    ++line_;
    std::string_view rest = line;
    const std::string_view word = TakeWord(rest);
    // A semicolon opens a remark only at the start of a line; later in a title it is part of the
    // text.
    if (word.empty() || word.front() == ';') return true;
    if (word == "set") return SetLine(rest);
    if (set_.id.empty()) return Fail("a manifest begins with: set <identifier>");
    if (word == "title") return TitleLine(rest);
    if (word == "author") return AuthorLine(rest);
    if (word == "chapter") return ChapterLine(rest);
    if (word == "charges" || word == "gain" || word == "cap") return NumberLine(word, rest);
    if (word == "level") return LevelLine(rest);
    return Fail("unknown word '" + std::string(word) + "'");
  }

  bool Finish() {
    if (set_.id.empty()) return Fail("a manifest begins with: set <identifier>");
    if (set_.chapters.empty()) return Fail("the set has no chapter");
    // The last chapter has no 'chapter' line after it to close it, so it is checked here.
    return EndChapter();
  }

 private:
  bool Fail(const std::string& message) {
    error_ = path_ + ":" + std::to_string(line_) + ": " + message;
    return false;
  }

  bool SetLine(std::string_view rest) {
    if (!set_.id.empty()) return Fail("a second 'set' line");
    const std::string_view id = TakeWord(rest);
    // After TakeWord, rest holds what follows the identifier, so anything left there is a word too
    // many.
    if (!IsSetId(id) || !rest.empty()) return Fail("set <identifier>: 1 to 40 letters a-z, digits, '-' or '_'");
    set_.id = std::string(id);
    return true;
  }

  bool AuthorLine(std::string_view rest) {
    if (!set_.chapters.empty()) return Fail("the author belongs to the set, before its first chapter");
    if (!set_.author.empty()) return Fail("a second 'author' line");
    if (rest.empty()) return Fail("author <text>");
    set_.author = std::string(rest);
    return true;
  }

  bool TitleLine(std::string_view rest) {
    const std::string_view language = TakeWord(rest);
    for (int i = 0; i < SetLanguages; ++i) {
      if (language != LanguageWords[i]) continue;
      if (rest.empty()) return Fail("title " + std::string(language) + " <text>");
      // The same word serves both: before the first chapter a title goes to the set, afterwards to
      // the latest chapter.
      auto& titles = set_.chapters.empty() ? set_.title : set_.chapters.back().title;
      if (!titles[i].empty()) return Fail("a second " + std::string(language) + " title");
      titles[i] = std::string(rest);
      return true;
    }
    return Fail("title ru <text> or title en <text>");
  }

  bool ChapterLine(std::string_view rest) {
    if (!rest.empty()) return Fail("'chapter' stands alone; its title follows on a 'title' line");
    // The set's own titles come before its chapters'.
    if (set_.chapters.empty() && !TitlesComplete(set_.title, "the set")) return false;
    // The chapter before must be whole before another is added, as EndChapter looks only at the
    // last one.
    if (!set_.chapters.empty() && !EndChapter()) return false;
    if (set_.chapters.size() >= MaxSetChapters)
      return Fail("more than " + std::to_string(MaxSetChapters) + " chapters");
    LevelChapter chapter;
    // Chapters follow each other without gaps: after three levels the next chapter starts at level
    // 4.
    chapter.firstLevel = LastLevel(set_) + 1;
    set_.chapters.push_back(chapter);
    chapterLine_ = line_;
    return true;
  }

  bool NumberLine(std::string_view word, std::string_view rest) {
    if (set_.chapters.empty()) return Fail(std::string(word) + " belongs to a chapter");
    const std::string_view digits = TakeWord(rest);
    int32_t value = -1;
    // from_chars takes no leading space or plus sign and reports a number too large for the type.
    // It stops at the first character that is no digit, so "12x" is caught by comparing end with
    // the end of the word.
    const auto [end, problem] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    const int32_t least = word == "cap" ? 1 : 0;
    if (problem != std::errc() || end != digits.data() + digits.size() || !rest.empty() || value < least ||
        value > MaxCarriedCharges)
      return Fail(std::string(word) + " takes a whole number from " + std::to_string(least) + " to " +
                  std::to_string(MaxCarriedCharges));
    // The word picks the field to set; a repeated line replaces the earlier value.
    LevelChapter& chapter = set_.chapters.back();
    (word == "charges" ? chapter.startCharges : word == "gain" ? chapter.gain : chapter.cap) = value;
    return true;
  }

  bool LevelLine(std::string_view rest) {
    if (set_.chapters.empty()) return Fail("a level belongs to a chapter");
    const std::string_view name = TakeWord(rest);
    if (!IsLevelFileName(name) || !rest.empty())
      return Fail("level <file>: a .it or .lvl file beside the manifest, named with letters, digits, '.', '-', '_'");
    if (LastLevel(set_) >= MaxSetLevels) return Fail("more than " + std::to_string(MaxSetLevels) + " levels");
    set_.levels.emplace_back(name);
    // The chapter's count must grow with the list of levels, since ChapterOf finds a level by
    // firstLevel and levelCount alone.
    set_.chapters.back().levelCount += 1;
    return true;
  }

  bool TitlesComplete(const std::array<std::string, SetLanguages>& titles, const std::string& what) {
    for (int i = 0; i < SetLanguages; ++i) {
      if (titles[i].empty()) return Fail(what + " has no " + LanguageWords[i] + " title");
    }
    return true;
  }

  // The chapter read last is whole: titled, with levels, starting within its cap.
  bool EndChapter() {
    // Charges are held against the cap only here, because the two lines may come in either order.
    const LevelChapter& chapter = set_.chapters.back();
    const int at = line_;
    // A fault found now belongs to the chapter's own line, so Fail is made to name that one. The
    // reading position comes back only on success; after a failure reading ends.
    line_ = chapterLine_;
    const bool whole =
        TitlesComplete(chapter.title, "the chapter") && (chapter.levelCount > 0 || Fail("the chapter has no level")) &&
        (chapter.startCharges <= chapter.cap || Fail("the chapter starts with more charges than its cap"));
    if (whole) line_ = at;
    return whole;
  }

  const std::string& path_;
  LevelSet& set_;
  std::string& error_;
  int line_ = 0;
  int chapterLine_ = 0;
};

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

uint32_t LastLevel(const LevelSet& set) { return static_cast<uint32_t>(set.levels.size()); }

int32_t ChapterOf(const LevelSet& set, uint32_t level) {
  for (size_t c = 0; c < set.chapters.size(); ++c) {
    const LevelChapter& chapter = set.chapters[c];
    // The first test keeps the unsigned subtraction from wrapping. A chapter with firstLevel 4 and
    // three levels holds 4, 5 and 6; level 0 belongs to none and gives -1.
    if (level >= chapter.firstLevel && level - chapter.firstLevel < chapter.levelCount) return static_cast<int32_t>(c);
  }
  return -1;
}

std::string LevelPath(const LevelSet& set, uint32_t level) {
  if (level == 0) return TrainingLevelPath;
  // A level past the end gives an empty path, which callers must be ready for.
  if (level > LastLevel(set)) return {};
  if (set.folder.empty()) return set.levels[level - 1];
  // Joined the way the folder is written: the game's own names use '\'.
  const char separator = set.folder.find('/') != std::string::npos ? '/' : '\\';
  return set.folder + separator + set.levels[level - 1];
}

bool EndsChapter(const LevelSet& set, uint32_t level) {
  const int32_t chapter = ChapterOf(set, level);
  if (chapter < 0) return false;
  const LevelChapter& c = set.chapters[static_cast<size_t>(chapter)];
  // With firstLevel 4 and three levels, the last is 4 + 3 - 1 = 6.
  return level == c.firstLevel + c.levelCount - 1;
}

const char* SetTitle(const LevelSet& set, GameLanguage language) {
  // Sets give their titles in Russian and English; other languages read the
  // English, translated where the catalogue has it (the shipped sets').
  if (language == GameLanguage::Russian) return set.title[0].c_str();
  // The Russian title is returned as a pointer into the set's own string, so it holds only while
  // the set lives and its title is unchanged.
  return TranslatedIn(language, set.title[1].c_str());
}

bool ParseLevelSet(std::string_view text, const std::string& path, LevelSet& set, std::string& error) {
  // Whatever set held is dropped first, and a failed parse leaves it partly filled, so it is
  // usable only after true.
  set = LevelSet{};
  set.folder = FolderOf(path);
  ManifestReader reader(path, set, error);
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    // A last line without a newline takes all the remaining text; adding 1 to npos would wrap to
    // 0, remove nothing and loop for ever.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!reader.Line(line)) return false;
  }
  return reader.Finish();
}

bool ReadLevelSet(const std::string& path, LevelSet& set, std::string& error) {
  // Through the game's file opening, which in the browser waits for data on
  // their way.
  std::vector<uint8_t> contents;
  if (!ReadWholeFile(path.c_str(), contents)) {
    error = path + ": cannot be read";
    return false;
  }
  if (contents.size() > MaxManifestBytes) {
    error = path + ": too large for a level set's manifest";
    return false;
  }
  return ParseLevelSet(std::string_view(reinterpret_cast<const char*>(contents.data()), contents.size()), path, set,
                       error);
}

bool IsLevelFileName(std::string_view name) {
  // Refusing a leading dot also rules out a bare ".it" or ".lvl", which would otherwise pass the
  // ending test.
  if (name.empty() || name.size() > MaxLevelNameLength || name.front() == '.') return false;
  for (char c : name) {
    const bool plain =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
    // Slashes and colons are not in the list, so a name cannot lead out of the manifest's folder.
    if (!plain) return false;
  }
  // Endings are compared letter for letter, so "A.LVL" is refused.
  return EndsWith(name, ".it") || EndsWith(name, ".lvl");
}
