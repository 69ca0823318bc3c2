/*
 * Spins a column of recycled symbols over a strip and stops it on an asked strip position. `Init`
 * must succeed before `Reset` or `StartSpin` does anything; `Update` calls `spin`, which is `Run`
 * during a spin and an empty function otherwise. A spin accelerates, then cruises; a wrap that
 * finds `stopFlag` set begins the slowing down, which turns into a bounce back and ends in `Land`.
 * `curOffset`, in rows, places the symbols, and `topSymbolIndex` tells which strip position came
 * in last at the top.
 */
#include "shell/ui/common_reel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/content/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/system/log.h"
#include "engine/system/time.h"

namespace shell {
namespace {

// An index moved by the strip's correction. Both may come from a script, so the sum wraps rather than overflow.
int Shifted(int index, int64_t correction) { return static_cast<int>(index + correction); }

// Rows that the reel may travel in one step of a frame: well under the row that tells a wrap from a move.
constexpr float kRowsPerStep = 0.25F;
// A bound on the steps of one frame; a longer frame ends in one last step.
constexpr int kMostStepsPerFrame = 100000;
// Rows per second. A stop moves at least this fast, in either direction, so that it always ends.
constexpr float kLeastStopSpeed = 0.5F;

}  // namespace

CommonReel::CommonReel()
    : spin(EMPTY_FUNC()), _run([this] { Run(); }), _wrap([this](ReelSymbol& symbol) { Wrap(symbol); }) {}

const base::Callback<void()>& CommonReel::EMPTY_FUNC() {
  static const base::Callback<void()> nothing([] {});
  return nothing;
}

void CommonReel::Init(float height, std::vector<int> symbolIndecies, int arrStartIndex,
                      base::Callback<void()> completeSpinCallback) {
  Enter(Phase::Idle);
  isSpinning = false;
  _built = false;
  symbols.clear();
  reelHeight = height;
  this->symbolIndecies = std::move(symbolIndecies);
  symbolCount = static_cast<int>(this->symbolIndecies.size());
  // An `arrStartIndex` of 1 gives a correction of -1: symbol id 3 takes sprite 2, and a stop asked
  // for at 1 means strip position 0.
  index_correction = Shifted(0, -static_cast<int64_t>(arrStartIndex));
  spinStopCallback = std::move(completeSpinCallback);
  if (symbolCount == 0) {
    engine::Log::Error("Reel的symbolIndecies为空: a reel needs a strip of at least one symbol");
    return;
  }

  engine::Transform& self = transform();
  if (self.childCount() == 0) {
    engine::Log::Error("Reel下边应该有一个Image作为 symbol 的prefab");
    return;
  }
  engine::Transform& symbolTemplate = self.GetChild(0);
  // A copy of the list, as destroying a child may change the original.
  const std::vector<engine::Transform*> children = self.children();
  for (engine::Transform* child : children) {
    if (child != &symbolTemplate) child->sceneObject().Destroy();
  }

  symbolHeight = symbolTemplate.rect().height;
  if (config.mode == LayoutMode::HALF_ONE_HALF) {
    engine::Vector3 place = self.localPosition();
    place.y -= height / 2;
    self.SetLocalPosition(place);
  }
  spaceY = calculate_space_y();
  // The row height is a divisor below, so it must be above 0. A negative `spaceY` alone is
  // allowed; the rows then overlap.
  if (!(spaceY + symbolHeight > 0)) {
    engine::Log::Error("Reel的symbol高度为0: the rows of a reel need a height");
    return;
  }
  bounce_length = symbolHeight;
  bounce_uni_length = symbolHeight / (spaceY + symbolHeight);
  bottomBord = -1;
  const int count = config.basic().imageCount;
  topBord = static_cast<float>(count - 1);

  for (int index = 0; index < count; ++index) {
    engine::SceneObject& copy = engine::Instantiate(symbolTemplate.sceneObject(), &self);
    copy.transform().SetLocalPosition({0, 0, 0});
    copy.transform().SetLocalEulerAngles({0, 0, 0});
    copy.SetActive(true);
    symbols.push_back(std::make_shared<ReelSymbol>(copy, index));
  }
  symbolTemplate.sceneObject().SetActive(false);
  _built = true;
  Reset();
}

void CommonReel::Reset() {
  if (!_built) return;
  curOffset = 0;
  topSymbolIndex = Mode(config.start_middle_index + 1, symbolCount);
  for (int index = 0; index < imageCount(); ++index) {
    ReelSymbol& symbol = *symbols[index];
    const int row = index - 1;
    symbol.SetPosY(Calculate_pos_y(static_cast<float>(row)));
    symbol.SetPosIndex(static_cast<float>(row));
    symbol.SnapToInt();
    // With 10 symbols, a `middle` of 1 and a `start_middle_index` of 0, row -1 shows position
    // Mode(-2, 10) = 8.
    Show(symbol, Mode(row + config.start_middle_index - middle, symbolCount));
  }
}

void CommonReel::StartSpin() {
  if (isSpinning || !_built) return;
  isSpinning = true;
  curSpeed = config.startSpeed;
  Enter(Phase::Accelerate);
}

// Only leaves a request; the next wrap takes it up in `BeginStop`, so the reel rolls on until
// then.
void CommonReel::StopSpin(int end) {
  stopFlag = true;
  targetLogicIndex = Shifted(end, index_correction);
}

std::shared_ptr<engine::Sprite> CommonReel::GetSpriteBySymbolIndex(int i) const {
  if (i >= 0 && i < symbolCount) {
    const int id = Shifted(symbolIndecies[i], index_correction);
    if (id >= 0 && id < static_cast<int>(config.Sprites.size())) return config.Sprites[id];
  }
  engine::Log::Error("SymbolIndex out of bound");
  return nullptr;
}

// The result takes the sign of `m`, unlike `%`: Mode(-1, 5) is 4, which keeps strip positions at 0
// or above.
int CommonReel::Mode(int v, int m) {
  if (m == 0) throw std::invalid_argument("Mode needs a modulus other than 0");
  const auto rest = static_cast<int>(static_cast<int64_t>(v) % m);  // INT_MIN % -1 overflows in int.
  return rest != 0 && (rest < 0) != (m < 0) ? rest + m : rest;
}

float CommonReel::Mode(float v, float m) {
  if (m == 0) throw std::invalid_argument("Mode needs a modulus other than 0");
  return v - m * std::floor(v / m);
}

// Halves round down: 2.5 gives 2 and -0.5 gives -1. NaN gives 0, and values beyond int are held at
// its limits.
int CommonReel::ToInt(float f) {
  const double rounded = std::ceil(static_cast<double>(f) - 0.5);
  if (std::isnan(rounded)) return 0;
  return static_cast<int>(
      std::clamp<double>(rounded, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

float CommonReel::SnapToInt(float f) { return std::ceil(f - 0.5F); }

// Shifts by one strip length at most: with 10 symbols -3 becomes 7, but 25 becomes 15, so `idx`
// must lie within one strip of the valid range.
int CommonReel::GetNormalizedSymbolIndex(int idx) const {
  if (idx < 0) return idx + symbolCount;
  if (idx >= symbolCount) return idx - symbolCount;
  return idx;
}

// Three full rows, or a full one between two halves, share two gaps: a reel of 320 with three
// symbols of 100 leaves 10 for each gap.
float CommonReel::calculate_space_y() const {
  const float rows = config.mode == LayoutMode::HALF_ONE_HALF ? 2.0F : 3.0F;
  return (reelHeight - rows * symbolHeight) / 2;
}

void CommonReel::Update() { spin(); }

void CommonReel::OnDestroy() {
  spinStopCallback = nullptr;
  spin = EMPTY_FUNC();
}

void CommonReel::Run() {
  float remaining = engine::Time::deltaTime();
  for (int steps = 1; remaining > 0 && _phase != Phase::Idle; ++steps) {
    float acceleration = 0;
    if (_phase == Phase::Accelerate) acceleration = config.acc_start;
    if (_phase == Phase::Decelerate || _phase == Phase::Bounce) acceleration = accStop;
    const float fastest = std::max(std::abs(curSpeed) + std::abs(acceleration) * remaining, 1.0F);
    // At 20 rows a second without acceleration a step is 0.25 / 20 = 0.0125 s, so a frame of 0.02
    // s takes two steps.
    const float step = steps == kMostStepsPerFrame ? remaining : std::min(remaining, kRowsPerStep / fastest);
    // A spin that the stop callback starts waits for the next frame.
    if (!RunStep(step)) return;
    remaining -= step;
  }
}

bool CommonReel::RunStep(float dt) {
  switch (_phase) {
    case Phase::Idle: return false;
    case Phase::Accelerate:
      curSpeed += config.acc_start * dt;
      if (curSpeed > config.uniformSpeed) {
        curSpeed = config.uniformSpeed;
        Enter(Phase::Cruise);
      }
      [[fallthrough]];
    case Phase::Cruise:
      // A stop that waits for the next wrap needs the reel to move towards one.
      if (stopFlag) curSpeed = std::max(curSpeed, kLeastStopSpeed);
      Move(dt);
      return true;
    case Phase::Decelerate:
      curSpeed += accStop * dt;
      // The reel overshoots the target by up to about half of `bounce_uni_length`, then turns
      // back.
      if (curSpeed < config.minSpeed || curOffset >= targetOffset + bounce_uni_length / 2) {
        curSpeed = -std::max(config.minSpeed, kLeastStopSpeed);
        Enter(Phase::Bounce);
        return true;
      }
      Move(dt);
      return true;
    case Phase::Bounce:
      curSpeed += accStop * dt;
      if (curOffset < targetOffset) {
        Land();
        return false;
      }
      Move(dt);
      return true;
  }
  return false;
}

void CommonReel::Move(float dt) {
  curOffset += dt * curSpeed;
  const float count = static_cast<float>(imageCount());
  const float row = symbolHeight + spaceY;
  for (int index = 0; index < imageCount(); ++index) {
    ReelSymbol& symbol = *symbols[index];
    // A growing offset lowers each symbol; one that passes `bottomBord` comes in again `count`
    // rows higher. With 5 images and an offset of 0.5, symbol 0 is at -1 + 4.5 = 3.5.
    const float posIndex = bottomBord + Mode(static_cast<float>(index) - curOffset, count);
    symbol.SetPosIndex(posIndex, _wrap);
    v3.y = posIndex * row;
    symbol.SetPosY(v3.y);
  }
}

void CommonReel::Wrap(ReelSymbol& symbol) {
  topSymbolIndex = Mode(topSymbolIndex + 1, symbolCount);
  // The symbol that wraps still shows the next one of the strip; a stop that begins here changes
  // only those after it.
  Show(symbol, topSymbolIndex);
  if (stopFlag) BeginStop();
}

void CommonReel::BeginStop() {
  stopFlag = false;
  Enter(Phase::Decelerate);
  // Renumbers the strip so that the target meets the middle row one strip length later: with
  // `topBord` 4, `middle` 1, target 7 and 10 symbols, the top becomes Mode(10, 10) = 0.
  topSymbolIndex = Mode(targetLogicIndex + ToInt(topBord - static_cast<float>(middle)), symbolCount);
  targetOffset = curOffset + static_cast<float>(symbolCount);
  // From v² = v0² + 2as, where s is one strip length plus half the bounce. Slowing from 20 to 2
  // rows a second over 10 symbols with a bounce of 1 gives (4 - 400) / 21, about -18.9.
  accStop = (config.minSpeed * config.minSpeed - curSpeed * curSpeed) /
            (bounce_uni_length + 2 * static_cast<float>(symbolCount));
  // Too slow to slow down: roll on to the turning point at a steady speed, and bounce back at a steady one.
  if (!(curSpeed > config.minSpeed && accStop < 0)) {
    curSpeed = std::max({curSpeed, config.minSpeed, kLeastStopSpeed});
    accStop = 0;
  }
}

void CommonReel::Land() {
  Enter(Phase::Idle);
  // Kept to correct the offset below: a first symbol rounded from row 1.9 to 2 takes 0.1 off
  // `curOffset`.
  const float before = symbols.front()->PosIndex();
  int highest = -1;
  for (const std::shared_ptr<ReelSymbol>& symbol : symbols) {
    const int row = ToInt(symbol->PosIndex());
    symbol->SetPosIndex(static_cast<float>(row));
    symbol->SetPosY(Calculate_pos_y(static_cast<float>(row)));
    Show(*symbol, Mode(row + targetLogicIndex - middle, symbolCount));
    highest = std::max(highest, row);
  }
  // The offset and the top symbol agree with the rows, so that the next spin sets off from them without a jump.
  curOffset += before - symbols.front()->PosIndex();
  topSymbolIndex = Mode(highest + targetLogicIndex - middle, symbolCount);
  // Cleared before the callback, so that it may call `StartSpin` at once.
  isSpinning = false;
  spinStopCallback();
}

void CommonReel::Enter(Phase phase) {
  _phase = phase;
  spin = phase == Phase::Idle ? EMPTY_FUNC() : _run;
}

void CommonReel::Show(ReelSymbol& symbol, int stripPosition) {
  // A position outside the strip gets id 0 and no sprite, with an error in the log.
  const int id = stripPosition >= 0 && stripPosition < symbolCount ? symbolIndecies[stripPosition] : 0;
  symbol.SetSprite(GetSpriteBySymbolIndex(stripPosition), stripPosition, id);
}

}  // namespace shell
