// A form as its user meets it: by mouse, by keyboard and on the screen.
#include "ui/form/form.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "common/text.h"
#include "sim/user/user.h"
#include "sim/windows/system.h"
#include "ui/form/prompts.h"

namespace kx9::ui {
namespace {

using sim::Window;
using testing::ElementsAre;
using testing::IsEmpty;

Texts helpRequests;

BOOL WINAPI OnWinHelp(HWND, const char* file, UINT command, ULONG_PTR topic) {
  helpRequests.push_back(Concat(file, command == HELP_CONTEXT ? " topic " : " index ", topic));
  return TRUE;
}

// A form with a control of every kind, whose handlers keep a log.
class FormTest : public testing::Test {
 protected:
  Handler Log(std::string entry) {
    return [this, entry] { log_.push_back(entry); };
  }

  Handler LogAndClose(std::string entry) {
    return [this, entry] {
      log_.push_back(entry);
      form_.Close();
    };
  }

  Element FieldsPage() {
    return Page(
        "Fields", "Felder",
        {Grid({
             {Label("NameLabel", "Name"), Edit("Name").MaxLength(4).Help(12).On(Log("name"))},
             {Label("", "Art"), ComboBox("Kind", {"FIR", "IIR"}).Selected(0).On(Log("kind"))},
             {Label("", "Klemme"), WithArrows(Edit("Line", "1").Width(4), "Arrows", 0, 2)},
             {CheckBox("Active", "Aktiv").Hint("Schaltet ein").On(Log("active")).Span(2)},
         }),
         Row({Group("Unit", "Einheit",
                    {RadioButton("Volt", "Volt").Checked(), RadioButton("Amp", "Ampere")})
                  .Help(30),
              RadioGroup("Gain", "Verstärkung", {"1x", "2x", "4x"}).Selected(0).On(Log("gain"))}),
         Row({Button("Run", "Los").On([this] { onRun_(); }), Edit("Secret").Hidden()})});
  }

  Element OthersPage() {
    const Element inner = Pages("Inner", {Page("Lists", "Listen", {ListBox("List", {"a", "b"})}),
                                          Page("Notes", "Notizen", {Memo("Memo")})});
    return Page("Others", "Weitere",
                {Row({ToolButton("Tool0", "0").On(Log("tool")), ToolButton("Tool1", "1")}), inner,
                 Panel("Link", {Row({Picture("Icon", 32, 32), Label("LinkText", "Neues")})})
                     .On(Log("link"))});
  }

  FormDescription Description() {
    const Element pages =
        Pages("Tabs", {FieldsPage(), Page("Locked", "Gesperrt", {}), OthersPage()})
            .AllowsPage([](int position) { return position != 1; });
    return {.caption = "Muster",
            .content = Column(
                {pages, Row({Spring(), Button("OK", "OK").Default().On(LogAndClose("ok")),
                             Button("Cancel", "Abbrechen").Cancel().On(LogAndClose("cancel"))})}),
            .footer = StatusBar("Status", {"", "V 2.0", "Kern"}, {80, 35}),
            .helpFile = "TEST.HLP"};
  }

  // The window is closed afterwards, unless the script has done so.
  void Use(const sim::Script& script) {
    sim::Operate([&] { form_.ShowModal(); },
                 [&](Window& window) {
                   script(window);
                   if (window.IsOpen()) window.CloseBySystemMenu();
                 });
  }

  sim::System system_;
  Texts log_;
  Handler onRun_;
  Form form_{Description()};
};

TEST_F(FormTest, TakesOverWhatTheUserEntersAndKeepsItAfterClosing) {
  Use([](Window& window) {
    window.Type("Name", "Größe");
    window.Choose("Kind", "IIR");
    window.Step("Arrows", 3);
    window.Click("Active");
    window.Click("Amp");
    window.Choose("Gain", 2);
    window.Reach("List");
    window.Choose("List", "b");
    window.Click("Tool0");
    window.Click("LinkText");
  });
  EXPECT_EQ(form_["Name"].Text(), "Größ");
  EXPECT_EQ(form_["Kind"].Text(), "IIR");
  EXPECT_EQ(form_["Line"].Text(), "2");
  EXPECT_TRUE(form_["Active"].Checked());
  EXPECT_FALSE(form_["Volt"].Checked());
  EXPECT_EQ(form_["Gain"].Position(), 2);
  EXPECT_EQ(form_["List"].Position(), 1);
  EXPECT_EQ(form_["Tabs"].PageInFront().Name(), "Others");
  EXPECT_THAT(
      log_, ElementsAre("name", "name", "name", "name", "kind", "active", "gain", "tool", "link"));
}

TEST_F(FormTest, ShowsWhatTheCodeChangesWithoutRunningHandlers) {
  onRun_ = [&] {
    form_["Name"].SetText("neu");
    form_["Kind"].SetPosition(1);
    form_["Kind"].SetItem(1, "rekursiv");
    form_["Active"].SetChecked(true);
    form_["Gain"].SetPosition(7);
    form_["Unit"].SetEnabled(false);
    form_["Memo"].SetItems({"eins", "zwei"});
    form_["Status"].SetItem(2, "V 4.30");
    form_["Tool1"].SetHighlighted(true);
  };
  Use([](Window& window) {
    window.Click("Run");
    EXPECT_EQ(window.Text("Name"), "neu");
    EXPECT_EQ(window.Text("Kind"), "rekursiv");
    EXPECT_TRUE(window.Checked("Active"));
    EXPECT_EQ(window.Position("Gain"), -1);
    EXPECT_THROW(window.Click("Amp"), std::runtime_error);
    EXPECT_THROW(window.Type("Secret", "x"), std::runtime_error);
    EXPECT_THAT(window.Items("Memo"), ElementsAre("eins", "zwei"));
    EXPECT_THAT(window.Items("Status"), ElementsAre("", "V 2.0", "V 4.30"));
    window.Reach("Tool1");
    EXPECT_TRUE(window.ShowsColour("Tool1", kRed));
    EXPECT_FALSE(window.ShowsColour("Tool0", kRed));
  });
  EXPECT_THAT(log_, IsEmpty());
}

TEST_F(FormTest, TabGoesThroughTheUsableControlsInOrder) {
  form_["Kind"].SetEnabled(false);
  form_["Gain"].SetPosition(1);
  Use([](Window& window) {
    Texts stops;
    for (int press = 0; press < 10; ++press) {
      stops.push_back(window.Focused());
      window.Press(VK_TAB);
    }
    EXPECT_THAT(stops, ElementsAre("Tabs", "Name", "Line", "Active", "Volt", "Gain.1", "Run", "OK",
                                   "Cancel", "Tabs"));
    window.Reach("Memo");
    window.Focus("Memo");
    window.Press(VK_TAB);
    EXPECT_EQ(window.Focused(), "OK");
  });
}

TEST_F(FormTest, TheKeyboardGoesOnWorkingWhenTheFocusedControlIsDisabled) {
  onRun_ = [&] { form_["Run"].SetEnabled(false); };
  Use([](Window& window) {
    window.Click("Run");
    EXPECT_EQ(window.Focused(), "Tabs");
  });
}

TEST_F(FormTest, ArrowKeysStayInTheirRadioGroupAndBeforeARefusedPage) {
  Use([](Window& window) {
    window.Focus("Gain.0");
    for (const int expected : {1, 2, 0}) {
      window.Press(VK_DOWN);
      EXPECT_EQ(window.Position("Gain"), expected);
    }
    window.Choose("Tabs", "Gesperrt");
    EXPECT_EQ(window.Position("Tabs"), 0);
    window.Focus("Tabs");
    window.Press(VK_RIGHT);
    EXPECT_EQ(window.Position("Tabs"), 0);
    EXPECT_TRUE(window.OnScreen("Name"));
  });
  EXPECT_THAT(log_, ElementsAre("gain", "gain", "gain"));
}

TEST_F(FormTest, EnterAndEscapePressTheirButtons) {
  const struct {
    const char* focus;
    int key;
    const char* pressed;
  } cases[] = {{"Name", VK_RETURN, "ok"},
               {"Cancel", VK_RETURN, "cancel"},
               {"Memo", VK_RETURN, "ok"},
               {"Memo", VK_ESCAPE, "cancel"}};
  for (const auto& row : cases) {
    log_.clear();
    Use([&](Window& window) {
      window.Reach(row.focus);
      window.Focus(row.focus);
      window.Press(row.key);
    });
    EXPECT_THAT(log_, ElementsAre(row.pressed)) << row.focus;
  }
}

TEST_F(FormTest, F1AsksForTheNearestHelpTopic) {
  const sim::ImportPatch winHelp("user32.dll", "WinHelpA", OnWinHelp);
  Use([](Window& window) {
    for (const char* control : {"Name", "Volt", "OK"}) {
      window.Focus(control);
      window.Press(VK_F1);
    }
  });
  EXPECT_THAT(helpRequests,
              ElementsAre("TEST.HLP topic 12", "TEST.HLP topic 30", "TEST.HLP index 0"));
}

TEST_F(FormTest, ExchangedPagesKeepTheirControls) {
  form_["Tabs"].ExchangePages(0, 2);
  Use([](Window& window) {
    EXPECT_THAT(window.Items("Tabs"), ElementsAre("Weitere", "Gesperrt", "Felder"));
    EXPECT_TRUE(window.OnScreen("Tool0"));
    window.Choose("Tabs", 2);
    EXPECT_TRUE(window.OnScreen("Name"));
    EXPECT_FALSE(window.OnScreen("Tool0"));
  });
}

TEST_F(FormTest, MakesRoomWhenTextsGrow) {
  onRun_ = [&] {
    const std::string longer = "eine erheblich längere Beschriftung als zuvor";
    for (const char* name : {"NameLabel", "Active", "Unit", "Amp", "Run", "Notes", "Locked"}) {
      form_[name].SetText(longer);
    }
    for (const char* name : {"Kind", "Gain", "List", "Status"}) form_[name].SetItem(1, longer);
    form_["Secret"].SetVisible(true);
  };
  Use([](Window& window) {
    EXPECT_THAT(window.LayoutFaults(), IsEmpty());
    window.Click("Run");
    EXPECT_THAT(window.LayoutFaults(), IsEmpty());
  });
}

TEST_F(FormTest, TheLayoutCheckFindsFaultsOnEveryPage) {
  Use([](Window& window) {
    SetWindowTextA(window.Find("NameLabel"), "Name der Messstelle");
    MoveWindow(window.Find("Tool1"), 10, 10, 30, 20, FALSE);
    MoveWindow(window.Find("Memo"), -5, 0, 50, 50, FALSE);
    EXPECT_THAT(window.LayoutFaults(), ElementsAre("NameLabel cuts its text",
                                                   "Tool1 overlaps Tool0", "Memo leaves Notes"));
  });
}

TEST_F(FormTest, AFailingHandlerIsReportedAndLeavesTheFormOpen) {
  onRun_ = [] { throw std::runtime_error("keine Zahl"); };
  Use([](Window& window) {
    window.Click("Run");
    EXPECT_TRUE(window.IsOpen());
  });
  EXPECT_THAT(system_.messageBoxes.Texts(), ElementsAre("keine Zahl"));
}

TEST_F(FormTest, AListThatClosesBehindAHandlersBoxIsNoNewChoice) {
  Use([&](Window& window) {
    onRun_ = [&] {
      form_["Kind"].SetPosition(1);
      HWND list = window.Find("Kind");
      SendMessageA(GetParent(list), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), CBN_CLOSEUP),
                   reinterpret_cast<LPARAM>(list));
    };
    window.Click("Run");
    EXPECT_EQ(window.Text("Kind"), "IIR");
  });
  EXPECT_THAT(log_, IsEmpty());
}

TEST_F(FormTest, IsModalOverTheHostAndLeavesNoWindowBehind) {
  HWND host = CreateWindowA("Static", "Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100,
                            nullptr, nullptr, nullptr, nullptr);
  HWND shown = nullptr;
  Use([&](Window& window) {
    shown = window.Handle();
    EXPECT_FALSE(IsWindowEnabled(host));
  });
  EXPECT_TRUE(IsWindowEnabled(host));
  EXPECT_FALSE(IsWindow(shown));
  DestroyWindow(host);
}

TEST_F(FormTest, FreesItsDrawingObjects) {
  const auto countObjects = [] {
    int count = 0;
    for (uintptr_t slot = 1; slot <= 0xFFFF; ++slot) {
      count += GetObjectType(reinterpret_cast<HGDIOBJ>(slot)) != 0;
    }
    return count;
  };
  const sim::Script paint = [](Window& window) {
    window.Reach("Icon");
    EXPECT_TRUE(window.ShowsColour("Icon", kWhite));
  };
  Use(paint);  // Windows keeps a few objects of its own from the first time on.
  const int before = countObjects();
  {
    Canvas canvas({10, 10});
    canvas.Line({0, 0}, {9, 9}, {});
    ASSERT_GT(countObjects(), before);
  }
  Use(paint);
  EXPECT_LE(countObjects(), before);
}

TEST_F(FormTest, PromptsAnswerWhatTheUserConfirms) {
  const std::string file = system_.hostFolder.Write("curve.txt", "1");
  Texts answers;
  onRun_ = [&] {
    for (int round = 0; round < 2; ++round) {
      answers.push_back(InputBox("Abtastrate", "Wie schnell?", "1000"));
      answers.push_back(ChooseFile({.filter = "Texte|*.txt"}).value_or("none"));
    }
  };
  Use([&](Window& window) {
    sim::Operate([&] { window.Click("Run"); }, {sim::AnswerInputBox("50"), sim::PickFile(file),
                                                sim::AnswerInputBox({}), sim::PickFile({})});
  });
  EXPECT_THAT(answers, ElementsAre("50", file, "1000", "none"));
}

TEST_F(FormTest, TheUserComplainsOfWindowsThatAreMissingUnexpectedOrLeftOpen) {
  const sim::Script doNothing = [](Window&) {};
  EXPECT_THROW(sim::Operate([] {}, doNothing), std::runtime_error);
  EXPECT_THROW(sim::Operate([&] { form_.ShowModal(); }, doNothing), std::runtime_error);
  onRun_ = [] { InputBox("", "", ""); };
  EXPECT_THROW(Use([](Window& window) { window.Click("Run"); }), std::runtime_error);
}

}  // namespace
}  // namespace kx9::ui
