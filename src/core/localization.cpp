#include "core/localization.h"

#include "engine/base/assets.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/ui/label.h"

namespace coachline {
namespace {

using Languages = ZorvLocalizeBase::Languages;

constexpr std::size_t kFieldsPerRecord = 10;

// Hindi is never chosen by the device's language.
constexpr std::pair<std::string_view, Languages> kSystemLanguages[] = {
    {"ar", Languages::ARAB}, {"de", Languages::GER}, {"ja", Languages::JPN},
    {"pt", Languages::POR},  {"ru", Languages::RUS}, {"es", Languages::SPAN},
    {"tr", Languages::TUR},
};

}  // namespace

void ZorvLocalizeBase::Awake() {
  Instance = this;
  if (!words.empty()) return;
  Test ? TestCheckLanguage() : CheckLanguage();
}

void ZorvLocalizeBase::CheckLanguage() {
  const auto* match = std::ranges::find(kSystemLanguages, TheDevice().language,
                                        &std::pair<std::string_view, Languages>::first);
  ParseFile(match == std::end(kSystemLanguages) ? Languages::ENG : match->second);
}

void ZorvLocalizeBase::ParseFile(Languages language) {
  try {
    Parse(ReadAsset("KVTLOC.txt"), language);
  } catch (const std::runtime_error& error) {
    LogWarning("there are no translations: {}", error.what());
  }
}

void ZorvLocalizeBase::Parse(std::string_view file, Languages language) {
  selectedLaungee = language;
  const std::vector<std::string> pieces = Split(file, ',');
  const auto piece = [&](std::size_t at) { return at < pieces.size() ? pieces[at] : ""; };
  for (std::size_t k = 0; k + 1 < pieces.size(); k += kFieldsPerRecord) {
    langID.push_back(piece(k + 1));
    engWords.push_back(piece(k + 2));
    std::string& word = words.emplace_back(piece(k + 2 + static_cast<std::size_t>(language)));
    if (word.ends_with('\n')) word.pop_back();
  }
}

const std::string& ZorvLocalizeBase::ChangeLanguage(int id) {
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
