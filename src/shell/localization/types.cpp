/*
 * Registers the localization types with the reflection registry, under the names by which scripts
 * reach them. DescribeLocalization is the entry point and passes one registry through five
 * helpers, each covering a group of related types. Entries are built as chains in which a Doc
 * belongs to the type, field or method named just before it, so a new entry must not be put
 * between the two. The name strings are the scripts' side of the contract: a C++ member can be
 * renamed by changing its pointer alone, but a changed string breaks the scripts that use it.
 */
#include "shell/types.h"

#include "reflect/describe.h"
#include "shell/assets/asset_request.h"
#include "shell/core/describe_manager.h"
#include "shell/localization/fonts_dic.h"
#include "shell/localization/local_zone.h"
#include "shell/localization/localization.h"
#include "shell/localization/localization_demo.h"
#include "shell/localization/localization_manager.h"
#include "shell/localization/localize_active.h"
#include "shell/localization/localize_image.h"
#include "shell/localization/localize_text.h"
#include "shell/localization/localize_tmp_mat.h"

namespace shell {
namespace {

void DescribeFonts(reflect::Registry& types) {
  using enum LocalZone;
  // The names are paired with the enumerators by hand, so a language added to LocalZone needs its
  // own pair here. They are also the texts that Localization's language property takes.
  types.Enum<LocalZone>("LocalZone", {{"EN", EN}, {"FR", FR}, {"DE", DE}, {"JP", JP}, {"ES", ES}, {"ZHTW", ZHTW}});

  // The two lists share one index, that of the language: for index 2 a plain text asks GetFont(2)
  // and a styled one GetTMPFont(2). Nil is an ordinary answer, on which LocalizeText falls back to
  // its default font.
  types.Class<FontsDic, engine::DataAsset>("FontsDic")
      .Doc("The fonts of one language, by language index. Index 0 never has one: there the texts keep their own.")
      .Constructor<>()
      .Field("Fonts", &FontsDic::Fonts)
      .Doc("For plain text.")
      .Field("TMPFonts", &FontsDic::TMPFonts)
      .Doc("For rich text.")
      .Method("HasFont", &FontsDic::HasFont, "index")
      .Method("GetFont", &FontsDic::GetFont, "index")
      .Doc("Nil unless `HasFont`.")
      .Method("HasTMPFont", &FontsDic::HasTMPFont, "index")
      .Method("GetTMPFont", &FontsDic::GetTMPFont, "index")
      .Doc("Nil unless `HasTMPFont`.");
}

// The dictionary and language properties come with setters, so an assignment from a script runs
// SetDictionary or SetLanguage with all their effects. The known languages and the language index
// have a getter alone, as they follow from the header read and the language chosen.
void DescribeLocalizationStore(reflect::Registry& types) {
  using L = Localization;
  // Defaults fill the last parameters: LoadCSV names three and gives two values, so a call with
  // just the asset has merge false and notify true. A parameter added to one of these functions
  // needs both its name and its default revised here. Since ResetFontDic leaves the old font set
  // alone, ReleaseFontDic has to come before it when the old one is to be given back; afterwards
  // the old request is no longer held.
  types.Static("Localization")
      .Doc("The texts, paths and fonts of the current language.")
      .StaticProperty("dictionary", &L::dictionary, &L::SetDictionary)
      .Doc("A key to one text per language, for scripts to fill; lookups read the current language's texts instead.")
      .StaticProperty("knownLanguages", &L::knownLanguages)
      .Doc("The column names of the last header read.")
      .StaticProperty("language", &L::language, &L::SetLanguage)
      .Doc("A `LocalZone` name. Setting it changes the language in memory; the empty text forgets the stored one.")
      .StaticProperty("languageIndex", &L::languageIndex)
      .Doc("Of the current language among the language columns, from 0; -1 when unknown.")
      .StaticField("loadFunction", &L::loadFunction)
      .Doc("Never called: once it is set, a script fills the dictionary itself.")
      .StaticField("onLocalize", &L::onLocalize)
      .Doc("Heard on `Reload` and when a language is selected.")
      .StaticField("OnLanguageChanged", &L::OnLanguageChanged)
      .Doc("Heard after `onLocalize` when a language is selected.")
      .StaticField("localizationHasBeenSet", &L::localizationHasBeenSet)
      .Doc("True once a word table has been read in full.")
      .StaticField("fontsDic", &L::fontsDic)
      .StaticMethod("Get", &L::Get, "key, warnIfMissing")
      .Defaults(true)
      .Doc("Nil for an empty key, the empty text for a missing one.")
      .StaticMethod("GetPath", &L::GetPath, "path")
      .Doc("The first \"/lang_en/\" becomes the current language's folder, unless that is English.")
      .StaticMethod("LoadCSV", &L::LoadCSV, "asset, merge, notify")
      .Defaults(false, true)
      .Doc("Adds the texts of a quoted table with one column per language. False for a table without a header.")
      .StaticMethod("UnloadCSV", &L::UnloadCSV, "asset")
      .Doc("Takes the keys of a table out again.")
      .StaticMethod("LoadSysCSV", &L::LoadSysCSV, "asset, merge, notify")
      .Defaults(false, true)
      .Doc("A routine that replaces the texts with those of a system table, 500 rows a frame.")
      .StaticMethod("Reload", &L::Reload)
      .StaticMethod("ResetFontDic", &L::ResetFontDic, "newFontsDic, newloader")
      .Doc("Keeps the font set and the request that it came from; what was kept before is left as it is.")
      .StaticMethod("ReleaseFontDic", &L::ReleaseFontDic)
      .Doc("Gives back the request of the font set and destroys the font set.")
      .StaticMethod("PrintAllKey", &L::PrintAllKey);
}

void DescribeFront(reflect::Registry& types) {
  using M = LocalizationManager;
  // Changing the language in full takes two calls in order, ChangeLocalZone and then the
  // LoadLocalizationAsync routine; after the first alone, the new language's fonts and texts are
  // not yet there. An extra table is taken out by the same file path that brought it in.
  // LoadLocalizationEditor is static and so needs no manager object.
  DescribeManager<M>(types, "LocalizationManager", "Loads the player's language and looks its texts up.")
      .Field("localImagePool", &M::localImagePool)
      .Doc("A set of ids: its keys. Changing the language empties it.")
      .Method("GetString", &M::GetString, "key")
      .Method("GetPath", &M::GetPath, "path")
      .Method("ChangeLocalZone", &M::ChangeLocalZone, "zone")
      .Doc("In memory only: the new language's fonts and texts wait for the next `LoadLocalizationAsync`.")
      .Method("GetLocalZone", &M::GetLocalZone)
      .Method("GetSystemLanguage", &M::GetSystemLanguage)
      .Doc("The device's language number, as `Engine.SystemLanguage` has it.")
      .Method("Reload", &M::Reload)
      .Method("LoadLocalizationAsync", &M::LoadLocalizationAsync)
      .Doc("A routine that loads the language's font set, unless it is English, then its system word table.")
      .Method("LoadExtraCSVTable", &M::LoadExtraCSVTable, "filePath")
      .Doc("Adds the texts of a quoted word table in a bundle.")
      .Method("UnloadExtraCSVTable", &M::UnloadExtraCSVTable, "filePath")
      .StaticMethod("LoadLocalizationEditor", &M::LoadLocalizationEditor);
}

void DescribeLocalizedTexts(reflect::Registry& types) {
  // The element number in the Doc texts repeats LocalizeTMPMat::kFallback by hand, so the two must
  // be changed together.
  types.Component<LocalizeTMPMat>("LocalizeTMPMat")
      .Doc("The font materials of a styled text by language index; element 3 stands in for languages without one.")
      .Field("materials", &LocalizeTMPMat::materials)
      .Method("HasMat", &LocalizeTMPMat::HasMat, "index")
      .Method("GetMat", &LocalizeTMPMat::GetMat, "index")
      .Doc("The index's own, else element 3, else nil.");

  using T = LocalizeText;
  // The script name OnCreate is bound to the public Setup, because the real override is protected
  // and cannot be named from here. Calling it searches for the texts anew but keeps a tmpMat that
  // is already set. UpdateMaterial reads -1 as the current language just as UpdateFont does.
  types.Component<T>("LocalizeText")
      .Doc("The text of a key, with the language's font and font material, in the plain or styled text of its object.")
      .Property("fontsDic", &T::fontsDic)
      .Doc("The store's font set.")
      .Field("key", &T::key)
      .Field("uText", &T::uText)
      .Doc("The plain text.")
      .Field("mText", &T::mText)
      .Doc("The styled text, driven only when there is no plain one.")
      .Field("tmpMat", &T::tmpMat)
      .Field("defUFont", &T::defUFont)
      .Doc("The plain text's font in the first language and wherever the font set has none.")
      .Field("defMFont", &T::defMFont)
      .Doc("The same for the styled text.")
      .Property("value", &T::value, &T::SetValue)
      .Doc("The plain text's text, else the styled text's.")
      .Method("UpdateFont", &T::UpdateFont, "langIndex")
      .Doc("-1 for the current language.")
      .Method("UpdateMaterial", &T::UpdateMaterial, "langIndex")
      .Method("ResetFont", &T::ResetFont)
      .Method("OnCreate", &T::Setup)
      .Doc("Finds the texts of the object, and its materials unless they were given, as at creation.")
      .Method("OnLocalize", &T::OnLocalize)
      .Doc("The language's font, then the key's text.");
}

void DescribeLocalizedPictures(reflect::Registry& types) {
  using I = LocalizeImage;
  // The fields are bound straight to their members, so writing defaultPath loads nothing by
  // itself; the picture follows at OnLocalize. The local path and its request are a pair that must
  // stay in step, and they are registered without a setter.
  types.Component<I>("LocalizeImage")
      .Doc("The current language's version of a picture, from a path with \"/lang_en/\" in it.")
      .Field("uImage", &I::uImage)
      .Field("defaultPath", &I::defaultPath)
      .Doc("In the first language.")
      .Field("curtPath", &I::curtPath)
      .Doc("The language's path shown now.")
      .Property("localPath", &I::localPath)
      .Property("imgRequest", &I::imgRequest)
      .Property("value", &I::value, &I::SetValue)
      .Doc("The image's sprite; setting one also sizes the image to it.")
      .Method("OnLocalize", &I::OnLocalize)
      .Doc("Loads the language's picture when its path differs from the one shown.");

  // Position in the list is the language index: index 2 shows the third object. When the list is
  // filled from the children, their order in the template therefore decides which language each
  // one serves.
  types.Component<LocalizeActive>("LocalizeActive")
      .Doc("Shows the object of the language's index, or the first one; by default its children.")
      .Field("nodeList", &LocalizeActive::nodeList)
      .Method("Reset", &LocalizeActive::Reset)
      .Doc("Fills the list with the children again.")
      .Method("OnLocalize", &LocalizeActive::OnLocalize);

  types.Component<LocalizationDemo>("LocalizationDemo")
      .Doc("Sets the language, in memory, from a template's buttons.")
      .Method("SetEnglish", &LocalizationDemo::SetEnglish)
      .Method("SetFrench", &LocalizationDemo::SetFrench)
      .Method("SetLanguage", &LocalizationDemo::SetLanguage, "language");
}

}  // namespace

// The order runs from the types used to those that use them: FontsDic comes before the store and
// the texts that hand it out. A new localization type has to be added to one of these helpers to
// be registered by this call.
void DescribeLocalization(reflect::Registry& types) {
  DescribeFonts(types);
  DescribeLocalizationStore(types);
  DescribeFront(types);
  DescribeLocalizedTexts(types);
  DescribeLocalizedPictures(types);
}

}  // namespace shell
