#pragma once
// The reader and writer of the repository description "Repository.maggic".
//
// The document is the Base64 text of the DES cipher text (CBC, PKCS#7, the
// build's shared key and vector) of one UTF-8 JSON object:
//   {"version":"a.b.c",
//    "theme":{"files":[{"index":"1","path":"Repositorys/...","md5":"<b64>","scale":"123"}],
//             "levelDatas":[{"level":"5","keys":[{"index":"1"}]}],
//             "thumbnailLevelDatas":[...]},
//    "assetbundle":{the same shape, bundle paths with ".ab"}}
// Every number is a decimal text; "scale" may be absent (0) and so may
// "assetbundle" (an empty part). The tables keep the ids and levels as the
// document writes them, in document order.

#include <optional>
#include <string>
#include <string_view>

#include "downloads/RepositorysData.h"

namespace game::ThemeJson {

// The description read from the text, deciphered first when isEncrypt is
// set. None, with one log line "GetRepositorysDataByJson->" + the error,
// when the text does not decipher or parse, when "version", a file's
// "index", "path" or "md5", a level's "level" or a key's "index" is missing,
// when an "index", "level" or "scale" is not a decimal text, or when a file
// path would leave its folder (theme paths stay under "Repositorys/").
//
// Within the theme part a "files" or "levelDatas" that is not a list ends
// the reading of that part; within the bundle part it is only skipped. A
// level without a list of "keys" is skipped in "levelDatas" and ends
// "thumbnailLevelDatas".
std::optional<RepositorysData> GetRepositorysDataByJson(std::string_view json, bool isEncrypt);
// The same reading without a word in the log, for a reading off the main
// thread: none with the error in `error`.
std::optional<RepositorysData> ReadRepositorysData(std::string_view json, bool isEncrypt, std::string& error);

// The description text of the data, enciphered when isEncrypt is set. The
// bundle part is written only when it has files, with its level tables
// rebuilt from the bundle build tables (AssetBundleBase); theme thumbnail
// records without keys are left out. No flow of the game writes a
// description: it stores the server's text as it came.
std::string GetJsonByRepositorysData(RepositorysData data, bool isEncrypt);

}  // namespace game::ThemeJson
