#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace coachline {

/// Reads how many friends this installation has invited, and records it under its own inviter.
class CloudReceiveAndSend : public Component {
 public:
  static inline Ref<CloudReceiveAndSend> Instance;

  /// 0 until the server has answered.
  int referenceCount = 0;

  void CheckReferences(const std::string& myID);
  /// Records `ReferrerID`, this installation, under the inviter `UserID`, whose link `linkCode`
  /// it came through.
  void AddScore(const std::string& UserID, const std::string& ReferrerID,
                const std::string& linkCode);

  void Awake() override { Instance = this; }
  void Start() override;

 private:
  void InitializeCloud();
  void WriteNewScore(const std::string& userId, const std::string& referrerID,
                     const std::string& linkCode, const std::string& secret);
};

/// An inviter's record with one more friend in it.
struct LeaderBoardEntry {
  /// `IDs` are those recorded already; a friend among them is not added again.
  std::map<std::string, std::string> ToDictionary(std::vector<std::string> IDs) const;

  std::string referrerID;
};

}  // namespace coachline
