/*
 * Appends each event as one line of JSON to a file of the current profile, numbering the sessions
 * and moving a full file aside.
 */
#include "services/analytics_log.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/date_time.h"
#include "engine/scene/time.h"
#include "engine/storage/profile.h"

namespace coachline {

void AnalyticsLog::Record(std::string_view event, std::string_view parameter,
                          std::string_view value) {
  if (!collecting) return;
  if (session == 0 || Time::RealNow() - lastEventAt > sessionTimeoutSeconds) ++session;
  lastEventAt = Time::RealNow();

  nlohmann::ordered_json entry{
      {"time", WallClock::Now().Iso()}, {"session", session}, {"event", event}};
  entry[std::string(parameter)] = value;
  if (!userId.empty()) entry["user"] = userId;
  if (!userProperties.empty()) entry["properties"] = userProperties;
  // With `replace`, invalid UTF-8 is substituted; the default handler would throw.
  const std::string line =
      entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';

  const std::string path = Profile::Current().File(kFileName);
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(path, error);
  // Without a file yet, file_size sets `error` and nothing is moved. A file of 262,000 bytes and a
  // line of 200 exceed 262,144, so that file is moved first.
  if (!error && size + line.size() > kMaxBytes) std::filesystem::rename(path, path + ".old", error);
  std::ofstream(path, std::ios::app) << line;
}

}  // namespace coachline
