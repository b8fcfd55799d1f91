/*
 * Loads one language's column of the translation file into memory beside the English one, and
 * fills labels from it. Waking picks the language and parses the file into parallel lists, where
 * one position stands for one line. Lookups then go by record number or by English text. The panel
 * filler reads through the shared instance, so that component must have woken before the filler's
 * delayed call runs.
 */
#include "core/localization.h"

#include "engine/base/assets.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/ui/label.h"

namespace coachline {
namespace {

using Languages = ZorvLocalizeBase::Languages;
using Language = ZorvLocalizeBase::Language;

constexpr bool InColumnOrder() {
  for (std::size_t at = 0; at < ZorvLocalizeBase::kLanguages.size(); ++at) {
    if (static_cast<std::size_t>(ZorvLocalizeBase::kLanguages[at].id) != at) return false;
  }
  return true;
}
// Parse adds the enum's value to a column number, so an entry out of order would describe the
// wrong column.
static_assert(InColumnOrder(), "kLanguages lists every language once, in the enum's order");

}  // namespace

void ZorvLocalizeBase::Awake() {
  Instance = this;
  // Texts that are already loaded are kept, and the language is not chosen again.
  if (!words.empty()) return;
  Test ? TestCheckLanguage() : CheckLanguage();
}

void ZorvLocalizeBase::CheckLanguage() {
  const auto match = std::ranges::find_if(kLanguages, [](const Language& language) {
    return language.fromDevice && language.code == TheDevice().language;
  });
  // Hindi is listed but not chosen from the device, so "hi" ends in English like an unlisted code.
  ParseFile(match == kLanguages.end() ? Languages::ENG : match->id);
}

void ZorvLocalizeBase::ParseFile(Languages language) {
  try {
    Parse(ReadAsset("KVTLOC.txt"), language);
  } catch (const std::runtime_error& error) {
    LogWarning("there are no translations: {}", error.what());
  }
}

// Read line by line, so that a line with a field too many or too few spoils only itself.
void ZorvLocalizeBase::Parse(std::string_view file, Languages language, std::string_view fileName) {
  selectedLaungee = language;
  std::vector<std::string> lines = Split(file, '\n');
  // A newline at the end of the file leaves an empty last piece, which would be logged as a bad
  // record.
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  for (std::size_t line = 0; line < lines.size(); ++line) {
    const std::vector<std::string> fields = Split(lines[line], ',');
    // A missing field reads as empty, so the three lists grow together even on a short line.
    const auto field = [&](std::size_t at) { return at < fields.size() ? fields[at] : ""; };
    const bool whole = fields.size() == kFieldsPerRecord;
    if (!whole) {
      LogError("{} line {} has {} fields, not {}; it stays in English", fileName, line + 1,
               fields.size(), kFieldsPerRecord);
    }
    langID.push_back(field(1));
    engWords.push_back(field(2));
    // German has the value 2 and so reads field 4, after the empty field, the number, English and
    // Spanish.
    words.push_back(field(whole ? 2 + static_cast<std::size_t>(language) : 2));
  }
}

const std::string& ZorvLocalizeBase::ChangeLanguage(int id) {
  // The id is searched for as text but then used as a position, so the file's numbers must follow
  // its line order.
  const bool listed = std::ranges::find(langID, std::to_string(id)) != langID.end();
  if (listed && id >= 0 && id < std::ssize(words)) localizeStr = words[id];
  return localizeStr;
}

std::string ZorvLocalizeBase::Translate(const std::string& english) const {
  const auto found = std::ranges::find(engWords, english);
  return found == engWords.end() ? english : words[found - engWords.begin()];
}

void ZorvLocalizer::Start() { Invoke(0.1f, &ZorvLocalizer::Wait); }

void ZorvLocalizer::Wait() {
  // The labels' own texts are saved before the loop overwrites them.
  CheckStrings();
  for (const Entry& entry : LocalizeString) {
    if (entry._uiLabel)
      entry._uiLabel->text = ZorvLocalizeBase::Instance->ChangeLanguage(entry.stringID);
  }
}

void ZorvLocalizer::CheckStrings() {
  for (Entry& entry : LocalizeString) {
    if (entry._uiLabel) entry.originalStr = entry._uiLabel->text;
  }
}

void ZorvLocalizer::FillTextArea() {
  for (const Entry& entry : LocalizeString) allStrings += entry.originalStr + "-";
}

void ZorvLocalizer::FillID() {
  for (Entry& entry : LocalizeString) entry.stringID = 1;
}

}  // namespace coachline
