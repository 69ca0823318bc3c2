#include "shell/types.h"

#include "reflect/describe.h"
#include "shell/core/describe_manager.h"
#include "shell/debug/console_list_view.h"
#include "shell/debug/debugger_manager.h"
#include "shell/debug/inspector_commands.h"
#include "shell/debug/log_console_manager.h"
#include "shell/debug/system_information.h"

namespace shell {
namespace {

// The members that the bases of the recycling list give each list and row of items of type T.
template <class Row>
void DescribeCellMembers(reflect::ClassBuilder<Row>& row) {
  row.Field("rectTransform", &Row::rectTransform)
      .Field("dataIndex", &Row::dataIndex)
      .Method("SetAnchors", &Row::SetAnchors, "min, max")
      .Method("SetOffsetVertical", &Row::SetOffsetVertical, "top, bottom")
      .Method("SetOffsetHorizontal", &Row::SetOffsetHorizontal, "left, right")
      .Property("Width", &Row::Width, &Row::SetWidth)
      .Property("Height", &Row::Height, &Row::SetHeight)
      .Property("Left", &Row::Left, &Row::SetLeft)
      .Property("Right", &Row::Right, &Row::SetRight)
      .Property("Top", &Row::Top, &Row::SetTop)
      .Property("Bottom", &Row::Bottom, &Row::SetBottom);
}

template <class List>
void DescribeListMembers(reflect::ClassBuilder<List>& list) {
  list.Field("scrollDirection", &List::scrollDirection)
      .Field("scrollReverse", &List::scrollReverse)
      .Field("cellObject", &List::cellObject)
      .Field("defaultCellSize", &List::defaultCellSize)
      .Field("spacing", &List::spacing)
      .Field("contentPadding", &List::contentPadding)
      .Field("activePadding", &List::activePadding)
      .Field("rectTransform", &List::rectTransform)
      .Field("scrollRect", &List::scrollRect)
      .Field("scrollPosition", &List::scrollPosition)
      .Property("CellData", &List::CellData, &List::SetCellData)
      .Doc("Setting it rebuilds the list from its start.")
      .Property("CellHeight", &List::CellHeight)
      .Property("ActiveHeadEdge", &List::ActiveHeadEdge)
      .Property("ActiveTailEdge", &List::ActiveTailEdge)
      .Property("CellsHeadEdge", &List::CellsHeadEdge)
      .Property("CellsTailEdge", &List::CellsTailEdge)
      .Method("ReloadData", &List::ReloadData, "isReset")
      .Method("CreateCell", &List::CreateCell, "index")
      .Method("GetCellSize", &List::GetCellSize, "index")
      .Method("UpdateCell", &List::UpdateCell, "cell, index")
      .Method("UpdateCells", &List::UpdateCells)
      .Method("FillCells", &List::FillCells)
      .Method("ReuseCells", &List::ReuseCells, "delta")
      .Method("MoveCellFirstToLast", &List::MoveCellFirstToLast)
      .Method("MoveCellLastToFirst", &List::MoveCellLastToFirst)
      .Method("OnScrolled", &List::OnScrolled, "position");
}

void DescribeLogConsole(reflect::Registry& types) {
  types.Enum<Direction>("Pavex.Debugger.UI.Direction",
                        {{"Vertical", Direction::Vertical}, {"Horizontal", Direction::Horizontal}});

  types.Record<LogInfo>("Pavex.Debugger.ConsoleEntry.LogInfo")
      .Field("LogTime", &LogInfo::LogTime)
      .Field("LogString", &LogInfo::LogString)
      .Field("StackTrace", &LogInfo::StackTrace)
      .Field("Type", &LogInfo::Type);

  types.Class<RecyclingCell, engine::Component>("Pavex.Debugger.UI.RecyclingCell")
      .Doc("A row that a recycling list moves about.");

  auto row = types.Component<ConsoleCellView, RecyclingCell>("Pavex.Debugger.UI.ConsoleCellView");
  row.Doc("One line of the log console.");
  DescribeCellMembers(row);
  row.Field("_rectTransform", &ConsoleCellView::_rectTransform)
      .Field("btnSelected", &ConsoleCellView::btnSelected)
      .Field("imgBackground", &ConsoleCellView::imgBackground)
      .Field("BackgroundDark", &ConsoleCellView::BackgroundDark)
      .Field("BackgroundLight", &ConsoleCellView::BackgroundLight)
      .Field("BackgroundSelected", &ConsoleCellView::BackgroundSelected)
      .Field("imgBlob", &ConsoleCellView::imgBlob)
      .Field("ConsoleBlobInfo", &ConsoleCellView::ConsoleBlobInfo)
      .Field("ConsoleBlobWarning", &ConsoleCellView::ConsoleBlobWarning)
      .Field("ConsoleBlobError", &ConsoleCellView::ConsoleBlobError)
      .Field("txtDate", &ConsoleCellView::txtDate)
      .Field("txtMessage", &ConsoleCellView::txtMessage)
      .Field("txtStackTrace", &ConsoleCellView::txtStackTrace)
      .Field("cellData", &ConsoleCellView::cellData)
      .Method("UpdateContent", &ConsoleCellView::UpdateContent, "data, index")
      .Method("RefreshCellUI", &ConsoleCellView::RefreshCellUI, "data, index")
      .Method("OnSelected", &ConsoleCellView::OnSelected, "selected");

  auto list = types.Component<ConsoleLoopListView>("Pavex.Debugger.UI.ConsoleLoopListView");
  list.Doc("The log console's list: a few rows recycled over all the lines.");
  DescribeListMembers(list);
  list.Field("OnSelectedCellChanged", &ConsoleLoopListView::OnSelectedCellChanged)
      .Field("curtSelectedCellView", &ConsoleLoopListView::curtSelectedCellView)
      .Method("UpdateCellData", &ConsoleLoopListView::UpdateCellData, "data")
      .Method("FindSelectedCellView", &ConsoleLoopListView::FindSelectedCellView, "index");

  types.Component<OnPointerClickCell>("Pavex.Debugger.UI.OnPointerClickCell")
      .Doc("Selects the row that a click on the list lands on.")
      .Field("cellLoopListView", &OnPointerClickCell::cellLoopListView)
      .Field("rectTransform", &OnPointerClickCell::rectTransform);

  types.Component<ScrollToBottomBehaviour>("Pavex.Debugger.UI.ScrollToBottomBehaviour")
      .Doc("A button that jumps to an end of the list, shown while the list is away from it.")
      .Field("_scrollRect", &ScrollToBottomBehaviour::_scrollRect)
      .Field("_canvasGroup", &ScrollToBottomBehaviour::_canvasGroup)
      .Field("_scrollToTop", &ScrollToBottomBehaviour::_scrollToTop)
      .Method("Trigger", &ScrollToBottomBehaviour::Trigger)
      .Method("Refresh", &ScrollToBottomBehaviour::Refresh)
      .Method("SetVisible", &ScrollToBottomBehaviour::SetVisible, "visible");

  using M = LogConsoleManager;
  types.Component<M>("Pavex.Debugger.LogConsoleManager")
      .Doc("The in-game log console; it collects the engine log from its creation on.")
      .Field("logCapacity", &M::logCapacity)
      .Field("loopLoopListView", &M::loopLoopListView)
      .Field("layout", &M::layout)
      .Field("filterLayout", &M::filterLayout)
      .Field("txtDate", &M::txtDate)
      .Field("btnClear", &M::btnClear)
      .Field("btnClose", &M::btnClose)
      .Field("toggleInfo", &M::toggleInfo)
      .Field("txtInfoCount", &M::txtInfoCount)
      .Field("toggleWarn", &M::toggleWarn)
      .Field("txtWarnCount", &M::txtWarnCount)
      .Field("toggleError", &M::toggleError)
      .Field("txtErrorCount", &M::txtErrorCount)
      .Field("toggleFilter", &M::toggleFilter)
      .Field("inputFilter", &M::inputFilter)
      .Field("stackTraceLayout", &M::stackTraceLayout)
      .Field("txtStackTrace", &M::txtStackTrace)
      .Field("txtStackTraceExpand", &M::txtStackTraceExpand)
      .Field("btnCopy", &M::btnCopy)
      .Field("btnExpand", &M::btnExpand)
      .Field("btnShrink", &M::btnShrink)
      .Field("isInit", &M::isInit)
      .Field("isDirty", &M::isDirty)
      .Field("cntInfo", &M::cntInfo)
      .Field("cntWarn", &M::cntWarn)
      .Field("cntError", &M::cntError)
      .Field("filterKeys", &M::filterKeys)
      .Field("lastItemsAdded", &M::lastItemsAdded)
      .Method("OpenConsole", &M::OpenConsole)
      .Method("CloseConsole", &M::CloseConsole)
      .Method("ClearConsole", &M::ClearConsole)
      .Method("ShowConsole", &M::ShowConsole, "msg")
      .Method("FilterLog", &M::FilterLog)
      .Method("UpdateLoopList", &M::UpdateLoopList)
      .Method("InitView", &M::InitView)
      .StaticMethod("OnLogMessageReceived", &M::OnLogMessageReceived, "message, stackTrace, type");
}

void DescribeTools(reflect::Registry& types) {
  types.Static("Pavex.Debugger.SystemInformation")
      .Doc("The device report.")
      .StaticMethod("GetSystemInformation", &SystemInformation::GetSystemInformation);

  types.Component<FpsMonitor>("Pavex.Debugger.FpsMonitor")
      .Doc("The frame-rate and memory overlay.")
      .Field("label", &FpsMonitor::label)
      .Field("updateInterval", &FpsMonitor::updateInterval)
      .Property("fps", [](const FpsMonitor& self) { return self.fps; })
      .Property("extraInfo", &FpsMonitor::extraInfo, &FpsMonitor::SetExtraInfo)
      .Method("EnableMonitor", &FpsMonitor::EnableMonitor)
      .Method("DisableMonitor", &FpsMonitor::DisableMonitor);

  types.Component<RemoteInspector>("Pavex.Debugger.RemoteInspector")
      .Doc(
          "The server that a browser inspects the app through. See the settings DEBUG_INSPECTOR_HOST, "
          "DEBUG_INSPECTOR_PORT and DEBUG_INSPECTOR_PASSWORD.")
      .Field("port", &RemoteInspector::port)
      .Property("connectAddress", &RemoteInspector::connectAddress)
      .Property("isRunning", &RemoteInspector::isRunning)
      .Method("Run", &RemoteInspector::Run)
      .Method("Stop", &RemoteInspector::Stop);

  types.Static("Pavex.Debugger.CustomInspectorCommands")
      .Doc("The shell's commands of the remote inspector, category \"Halvane\".")
      .StaticMethod("RunLuaCode", &CustomInspectorCommands::RunLuaCode, "luaCode")
      .Doc("Alias \"cc_1\".")
      .StaticMethod("PrintSysInfo", &CustomInspectorCommands::PrintSysInfo)
      .Doc("Alias \"cc_2\".");

  using D = DebuggerManager;
  DescribeManager<D>(types, "Pavex.Debugger.DebuggerManager", "Switches the debug tools on by the stored flags.")
      .StaticProperty("DebugEnabled", &D::DebugEnabled, &D::SetDebugEnabled)
      .Field("runInEditor", &D::runInEditor)
      .Field("showGUI", &D::showGUI)
      .Field("mConsoleIpAddress", &D::mConsoleIpAddress)
      .Field("mFpsMonitor", &D::mFpsMonitor)
      .Field("mRemoteInspector", &D::mRemoteInspector)
      .Field("mLogConsoleManager", &D::mLogConsoleManager)
      .Method("Update", &D::Update)
      .Method("Enable", &D::Enable)
      .Method("Disable", &D::Disable)
      .Method("OpenLogConsole", &D::OpenLogConsole)
      .Method("CloseLogConsole", &D::CloseLogConsole)
      .Method("ToggleLogConsole", &D::ToggleLogConsole, "isEnable")
      .Method("ShowConfigMsg", &D::ShowConfigMsg, "msg");
}

}  // namespace

void DescribeDebug(reflect::Registry& types) {
  DescribeLogConsole(types);
  DescribeTools(types);
}

}  // namespace shell
