/*
 * Registers the server chooser's types under their script names. LaunchUI is extended rather than
 * described anew, so its launch screen entries stay in DescribeController and only the chooser's
 * two members are added here.
 */
#include "reflect/describe.h"
#include "shell/launch/server_chooser.h"
#include "shell/types.h"

namespace shell {

void DescribeServerChooser(reflect::Registry& types) {
  types.Extend<LaunchUI>()
      .Property("ServerResURL", &LaunchUI::ServerResURL)
      .Method("ShowServerListUI", &LaunchUI::ShowServerListUI)
      .Doc("A routine: start it on a component.");

  // Both records mirror the shape of the server list, with TestServerVO holding a list of TabVO.
  types.Record<TabVO>("Pavex.TabVO").Field("group", &TabVO::group).Field("dirs", &TabVO::dirs);
  types.Record<TestServerVO>("Pavex.TestServerVO").Field("config", &TestServerVO::config);

  using V = UIServerListView;
  // The static URL helpers FolderUrl and PublicFolderUrl are not registered here; callers by name
  // pass SetServerUrl a complete URL.
  types.Component<V>("Pavex.UIServerListView")
      .Doc("The development server chooser of the launch screen.")
      .Field("urlJson", &V::urlJson)
      .Field("lastChoose", &V::lastChoose)
      .Field("IsServerConfigLoaded", &V::IsServerConfigLoaded)
      .Field("launchUI", &V::launchUI)
      .Field("btnContent", &V::btnContent)
      .Method("RequestAndInitServerList", &V::RequestAndInitServerList, "launchUI")
      .Method("RequestServerList", &V::RequestServerList)
      .Method("InitUI", &V::InitUI)
      .Method("AddServerBtn", &V::AddServerBtn, "parentTrans, serverDir")
      .Method("AddCDNServerBtn", &V::AddCDNServerBtn, "tempItem")
      .Method("GenButton", &V::GenButton, "parent")
      .Method("SetServerUrl", &V::SetServerUrl, "url")
      .StaticMethod("ClearLastServerFile", &V::ClearLastServerFile);

  // The fields are read on the first frame, after OnCreate has filled the two switches from the
  // preferences.
  types.Component<DisableWithSetting>("Pavex.DisableWithSetting")
      .Doc("Applies the stored sound and music switches when its object starts.")
      .Field("needInitial", &DisableWithSetting::needInitial)
      .Field("disable_sound", &DisableWithSetting::disable_sound)
      .Field("disable_music", &DisableWithSetting::disable_music);
}

}  // namespace shell
