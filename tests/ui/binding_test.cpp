// Loading and storing a record through its table of bindings.
#include "ui/form/binding.h"

#include <gtest/gtest.h>

#include "common/short_string.h"
#include "sim/user/user.h"

namespace kx9::ui {
namespace {

enum class Response : int32_t { kLowPass, kHighPass };

struct [[gnu::packed]] Channel {
  uint8_t active;
  double setPoint;
  float limit;
  Response response;
  int32_t unit;
  uint32_t count;
  ShortString<4> file;
};

const NumberFormat kWhole = {[](double number) { return std::to_string(int64_t(number)); },
                             [](const std::string& text) { return std::stod(text); }};

using Bind = Binding<Channel>;
const Bind kFields[] = {
    Bind::Flag("Active", &Channel::active),
    Bind::Number("SetPoint", &Channel::setPoint, kWhole),
    Bind::Number("Limit", &Channel::limit, kWhole),
    Bind::Position("Response", &Channel::response),
    Bind::Choice("Hertz", "Normalised", &Channel::unit),
    Bind::Number("Count", &Channel::count, kWhole),
    Bind::Text(
        "File", [](auto& channel) -> auto& { return channel.file; }),
};

class BindingTest : public testing::Test {
 protected:
  Form form_{
      {.content = Column({CheckBox("Active", ""), Edit("SetPoint"), Edit("Limit"),
                          ComboBox("Response", {"Tiefpass", "Hochpass"}), RadioButton("Hertz", ""),
                          RadioButton("Normalised", ""), Edit("Count"), Edit("File")})}};
};

TEST_F(BindingTest, StoresEditedFieldsFromTheirTextAndOtherNumbersExactly) {
  const Channel loaded = {7, 2.345, 9.5f, Response::kHighPass, 3, 4'000'000'000, {2, "ab"}};
  Bind::Load(kFields, loaded, form_);
  sim::Operate([&] { form_.ShowModal(); },
               [](sim::Window& window) {
                 EXPECT_EQ(window.Text("SetPoint"), "2");
                 EXPECT_EQ(window.Text("File"), "ab");
                 window.Type("Limit", "9");
                 window.Type("File", "curve");
                 window.CloseBySystemMenu();
               });

  Channel stored = {};
  Bind::Store(kFields, form_, stored);
  EXPECT_EQ(stored.active, 1);
  EXPECT_EQ(double{stored.setPoint}, 2.345);
  EXPECT_EQ(float{stored.limit}, 9.0f);
  EXPECT_TRUE(stored.response == Response::kHighPass);
  EXPECT_EQ(int{stored.unit}, 1);
  EXPECT_EQ(uint32_t{stored.count}, 4'000'000'000);
  EXPECT_EQ(stored.file.View(), "curv");
}

TEST_F(BindingTest, APositionOutsideItsListSelectsNothingAndStays) {
  Channel channel = {.response = Response{5}};
  Bind::Load(kFields, channel, form_);
  EXPECT_EQ(form_["Response"].Position(), -1);
  Bind::Store(kFields, form_, channel);
  EXPECT_TRUE(channel.response == Response{5});
}

}  // namespace
}  // namespace kx9::ui
