// What both block classes share: a parameter record that a dialog edits and the host stores.
#pragma once

#include <windows.h>

#include <algorithm>
#include <span>
#include <type_traits>
#include <vector>

#include "blockpackage/block.h"
#include "blockpackage/card/card_dll.h"
#include "blockpackage/card/card_state.h"

namespace kx9::blocks {

// `Tail` holds values of the last run. They are part of the file format, but a run sets each anew
// before it relies on it.
template <typename Record, typename Tail>
class StoredBlock : public CBlock {
 public:
  StoredBlock() {
    for (int card = 0; card < kBlockCardCount; ++card) InitCard(card);
  }
  ~StoredBlock() override { CardDll().CloseSimpleHandle(GetCard()); }

  int32_t GetKind() const final { return static_cast<int32_t>(record_.kind); }
  int GetCard() const final { return record_.card; }
  void SetCard(int32_t card) final { record_.card = IsBlockCard(card) ? card : 0; }

  void Configure() final {
    const int oldCard = GetCard();
    RunDialog();
    SetCard(record_.card);
    if (GetCard() != oldCard) InitCard(GetCard());
  }

  bool SaveTo(HFILE file) const final {
    const BlockParameterImage image{kSizeTag, kVersion, record_, tail_};
    return _lwrite(file, reinterpret_cast<const char*>(&image), sizeof image) == sizeof image;
  }

  void LoadFrom(HFILE file) final {
    BlockParameterImage image;
    loaded_ = _lread(file, &image.sizeTag, sizeof image.sizeTag) == sizeof image.sizeTag &&
              image.sizeTag == kSizeTag && _lread(file, &image.version, kSizeTag) == kSizeTag;
    if (loaded_) {
      record_ = image.record;
      tail_ = image.tail;
      SetCard(record_.card);
    }
    InitCard(GetCard());
  }

  void Stop() final {
    const int card = GetCard();
    CardDll().SwitchCard(card);
    CardState(card).awaitsFirstSetup = true;
    SwitchLeds(card, false);
    StopSignal();
    CardDll().CloseSimpleHandle(card);
  }

 protected:
  // The selected channels among the first `available`.
  std::vector<int> SelectedChannels(int available) const {
    std::vector<int> channels;
    for (int channel = 0; channel < std::min<int>(available, kChannels); ++channel) {
      if (record_.selected[channel] == 1) channels.push_back(channel);
    }
    return channels;
  }

  void Activate(std::vector<int> channels) {
    activeChannels_ = std::move(channels);
    tail_.activeChannelCount = ActiveCount();
  }
  std::span<const int> ActiveChannels() const { return activeChannels_; }
  int ActiveCount() const { return std::ssize(activeChannels_); }

  Record record_{};
  Tail tail_{};

 private:
  struct [[gnu::packed]] BlockParameterImage {
    uint32_t sizeTag;  // The number of bytes that follow.
    int32_t version;   // Never checked.
    Record record;
    Tail tail;
  };

  static constexpr uint32_t kSizeTag = sizeof(BlockParameterImage) - sizeof(uint32_t);
  static constexpr int32_t kVersion = 99;
  static constexpr int kChannels = std::extent_v<decltype(Record::selected)>;

  virtual void RunDialog() = 0;
  virtual void StopSignal() = 0;

  // The channels that `Setup` has prepared; none before the first run.
  std::vector<int> activeChannels_;
};

}  // namespace kx9::blocks
