// One reel of a slot machine: a strip of symbols that spins downward, speeds up to a cruise, and on request slows so
// that a chosen strip position lands on the middle row, runs half a symbol past it and bounces back onto the rows.
// Four images are recycled: one that leaves the bottom comes back at the top with the next symbol of the strip.
//
// Positions count rows, a row being a symbol's height and the gap above it; row 1 is the middle one. The symbol
// template is the reel object's first child.
#pragma once

#include <memory>
#include <vector>

#include "base/callback.h"
#include "engine/scene/component.h"
#include "engine/scene/geometry.h"
#include "shell/ui/common_reel_config.h"
#include "shell/ui/reel_symbol.h"

namespace shell {

class CommonReel final : public engine::Component {
 public:
  CommonReel();

  static const base::Callback<void()>& EMPTY_FUNC();

  // `arrStartIndex` is where the caller's numbering of strip positions starts; `symbolIndecies` holds symbol ids of
  // that numbering too. An empty strip or a reel without a template logs an error and leaves the reel unbuilt.
  void Init(float height, std::vector<int> symbolIndecies, int arrStartIndex,
            base::Callback<void()> completeSpinCallback);
  void Reset();
  void StartSpin();
  // Lands strip position `end`, in the caller's numbering, on the middle row: from the next image to come in at the
  // top, the reel travels one more strip length and slows down.
  void StopSpin(int end);

  // Null, with an error logged, for a position outside the strip or a symbol without a sprite.
  std::shared_ptr<engine::Sprite> GetSpriteBySymbolIndex(int i) const;

  // Floor modulo, from 0 to under `m` for a positive `m`. Throws for `m` 0.
  static int Mode(int v, int m);
  static float Mode(float v, float m);
  // To the nearest integer, exactly .5 down.
  static int ToInt(float f);
  static float SnapToInt(float f);

  int GetNormalizedSymbolIndex(int idx) const;
  float Calculate_pos_y(float colIndex) const { return colIndex * (symbolHeight + spaceY); }
  float calculate_space_y() const;

  bool built() const { return _built; }

  bool isSpinning = false;
  engine::Vector3 v3{0, 0, 0};
  float curOffset = 0;
  std::vector<std::shared_ptr<ReelSymbol>> symbols;
  std::vector<int> symbolIndecies;
  int topSymbolIndex = 0;
  base::Callback<void()> spin;
  float curSpeed = 0;
  float targetOffset = 0;
  CommonReelConfig config;
  float reelHeight = 0;
  float symbolHeight = 0;
  float spaceY = 0;
  float bottomBord = -1;
  float topBord = 3;
  float accStop = 0;
  int middle = 1;
  int targetLogicIndex = 0;
  int symbolCount = 0;
  base::Callback<void()> spinStopCallback;
  float bounce_length = 0;
  float bounce_uni_length = 0;
  int index_correction = 0;
  int start_offset = 0;
  bool stopFlag = false;

 private:
  enum class Phase { Idle, Accelerate, Cruise, Decelerate, Bounce };

  void Update() override;
  void OnDestroy() override;

  // Runs the frame in steps of at most half a row, so that no image passes a border unseen however long the frame.
  void Run();
  bool RunStep(float dt);  // False once the spin has ended.
  void Move(float dt);
  void Wrap(ReelSymbol& symbol);
  void BeginStop();
  void Land();
  void Enter(Phase phase);
  void Show(ReelSymbol& symbol, int stripPosition);
  int imageCount() const { return static_cast<int>(symbols.size()); }

  Phase _phase = Phase::Idle;
  bool _built = false;
  base::Callback<void()> _run;  // Made once: a phase change copies it, and allocates nothing.
  base::Callback<void(ReelSymbol&)> _wrap;
};

}  // namespace shell
