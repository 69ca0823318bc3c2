/*
 * Checks reading JSON text into described types and writing it back. FromJsonText accepts loose
 * input such as quoted numbers and unknown fields, while JsonReader rejects the unknown and
 * reports the path to the fault. Both tests first include DescribeCards, whose type names turn up
 * in the expected errors.
 */
#include "reflect/json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "reflect/describe.h"

namespace reflect {
namespace {

enum class Suit { Hearts = 1, Spades = 2 };

struct Card {
  Suit suit = Suit::Hearts;
  float odds = 0.1F;
};

struct Hand {
  std::string owner;
  int64_t stake = 0;
  std::map<int, std::vector<Card>> rounds;
};

void DescribeCards(Registry& types) {
  types.Enum<Suit>("Test.Suit", {{"Hearts", Suit::Hearts}, {"Spades", Suit::Spades}});
  types.Record<Card>("Test.Card").Field("suit", &Card::suit).Field("odds", &Card::odds);
  types.Record<Hand>("Test.Hand")
      .Field("owner", &Hand::owner)
      .Field("stake", &Hand::stake)
      .Field("rounds", &Hand::rounds);
}

TEST(Json, ReadsWhatAPeerSendsAndWritesItBack) {
  Types().Include(DescribeCards);
  // The quoted stake becomes a number, the null owner an empty string, and "news" is dropped.
  // "Spades" is read by name but written as 2, and the absent odds keep their default of 0.1.
  const auto hand = FromJsonText<Hand>(
      R"({"stake": "49000000000", "owner": null, "news": [1], "rounds": {"1": [{"suit": "Spades"}], "2": []}})");
  EXPECT_EQ(ToJsonText(hand), R"({"owner":"","stake":49000000000,"rounds":{"1":[{"suit":2,"odds":0.1}],"2":[]}})");
  // The 100000 open brackets would exhaust the stack of a parser that recursed without a limit.
  for (const std::string& text : {std::string("null"), std::string("[]"), std::string("{"), std::string(100000, '[')}) {
    EXPECT_THROW(FromJsonText<Hand>(text), base::Error);
  }
}

TEST(Json, StrictReadingNamesThePlaceOfAFault) {
  Types().Include(DescribeCards);
  // A path starts with the name given to Read; map keys follow a dot and array positions stand in
  // brackets. The array [2, 0.5] is accepted as a Card in field order, so the first fault is at
  // index 1.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"rounds": {"1": [[2, 0.5], {"colour": 1}]}})", "hand.rounds.1[1]: Test.Card has no field \"colour\""},
      {R"({"rounds": {"1": [{"suit": 3}]}})", "hand.rounds.1[0].suit: expected Test.Suit, got number 3"},
      {R"({"stake": 1.5})", "hand.stake: expected integer, got number 1.5"},
      {R"({"owner": []})", "hand.owner: expected string, got an array"},
  };
  for (const auto& item : cases) {
    EXPECT_THAT([&] { JsonReader().Read(ParseJson(item.first), TypeOf<Hand>(), "hand"); },
                testing::ThrowsMessage<base::Error>(testing::StrEq(item.second)));
  }
}

}  // namespace
}  // namespace reflect
