/*
 * Keeps two lists of promoted games, one packaged and one remote, and picks a game at random by
 * weight. Init loads the packaged list and then the cached remote one; HandleRemoteSelfGamesConfig
 * later replaces the remote list and its cache file when a higher version arrives. Both lists
 * share one weight line: LayOut places the local games from 0 and the remote games behind them, so
 * the local list must be laid out first. GetSelfAd draws a point on that line and PickAt finds its
 * game. Pictures are downloaded to a folder by name, decoded on demand and kept as textures until
 * the manager is destroyed.
 */
#include "sdk/SelfAdsMgr.h"

#include <stb_image.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <filesystem>
#include <pugixml.hpp>
#include <random>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ClassFields.h"
#include "engine/ui/Canvas.h"
#include "sdk/Analytics.h"
#include "sdk/FileMgr.h"
#include "sdk/HttpDownload.h"
#include "sdk/SdkTools.h"
#include "sdk/SelfAdsViews.h"

ENG_DESCRIBE(SelfAdsMgr) {}

namespace {

constexpr const char* kXmlErrorType = "pugi.xml_parse_error";
constexpr const char* kContentErrorType = "SelfAds.InvalidDocument";

// Gives the failures of the parse, version and download steps one event shape, with `type` as the
// last word.
void FailedEvent(SelfAdsEnum step, const std::string& type) {
    Analytics::Event({Word(EventType::SelfAds), Word(step), Word(Result::Failed), type}, {2});
}

std::string Text(const pugi::xml_node& node) { return node.text().as_string(); }

/// A decimal number, whole text; absent for anything else.
std::optional<float> ParseFloat(const std::string& text) {
    // An empty element counts as 0 and not as an error, so a game may have an empty Weight.
    if (text.empty()) return 0.0f;
    float value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The number must use up the whole text: "12x" stops at the x and is refused, as is a leading
    // space. "inf" and "nan" do pass here, and Parse sorts them out.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

// ---- Pictures ----------------------------------------------------------------------------------

void SelfAdPicture::Apply(eng::Image* image, const std::optional<SelfAdPicture>& picture) {
    // Writes both picture sources every time, so nothing of an earlier picture remains. Without a
    // picture the colour's alpha is 0, which makes the image invisible instead of a blank white
    // box.
    if (!image) return;
    image->runtimeTexture = picture ? picture->runtime : eng::Texture2D{};
    image->texture = picture ? picture->asset : eng::AssetPath{};
    image->color = picture ? glm::vec4(1.0f) : glm::vec4(1.0f, 1.0f, 1.0f, 0.0f);
}

// A remote game's picture comes only from the download folder and a local game's only from the
// packaged resources. Whatever goes wrong there, such as a refused name, a file not yet downloaded
// or a broken picture, leads to the default picture. The result is empty only when the default is
// missing too.
std::optional<SelfAdPicture> SelfAd::GetSprite(bool isRemote, const std::string& fileName,
                                               const std::string& defaultFileName) const {
    std::optional<SelfAdPicture> picture;
    if (isRemote) {
        if (SelfAdsMgr::IsSafePictureName(fileName)) {
            std::error_code ec;
            const std::string path = SelfAdsMgr::PicturePath(fileName);
            if (std::filesystem::exists(path, ec))
                if (SelfAdsMgr* mgr = SelfAdsMgr::Current()) picture = mgr->CachedPicture(path);
        }
    } else if (!fileName.empty() && SelfAdsMgr::IsSafePictureName(fileName)) {
        if (auto path = eng::ResourcePath("SelfAds/Image/" + fileName + ".png"))
            picture = SelfAdPicture{{"SelfAds/Image/" + fileName + ".png"}, {}};
    }
    if (!picture) {
        if (eng::ResourcePath("SelfAds/Image/" + defaultFileName + ".png"))
            picture = SelfAdPicture{{"SelfAds/Image/" + defaultFileName + ".png"}, {}};
        else
            eng::LogError("SelfAds: no picture \"SelfAds/Image/" + defaultFileName + "\"");
    }
    return picture;
}

// Decodes a file once and serves it by path afterwards. While the texture stays valid the file is
// not read again, so a change on disk does not show.
std::optional<SelfAdPicture> SelfAdsMgr::CachedPicture(const std::string& path) {
    if (auto it = pictures.find(path); it != pictures.end() && it->second.IsValid())
        return SelfAdPicture{{}, it->second};
    const std::optional<std::vector<uint8_t>> bytes = FileMgr().ReadFile(path);
    // Checked before decoding, so bytes that fail never reach stb_image.
    if (!bytes || !HttpDownload::IsPicture(*bytes, HttpDownload::Limits{}.maxDimension)) {
        eng::LogError("SelfAds: " + path + " is not a picture");
        return std::nullopt;
    }
    int width = 0, height = 0, channels = 0;
    // Four channels are requested whatever the file holds, which fixes the step of 4 used below.
    // The smart pointer frees the pixels on the early returns as well.
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(bytes->data(), static_cast<int>(bytes->size()), &width, &height, &channels, 4),
        stbi_image_free);
    if (!pixels) return std::nullopt;
    eng::Texture2D texture = eng::Texture2D::Create(width, height);
    if (!texture) return std::nullopt;
    // Files list their rows from the top; textures start at the bottom.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // In a picture 10 wide and 8 high, the pixel at x 3, y 2 starts at byte (2 * 10 + 3) *
            // 4 = 92 and goes to texture row 8 - 1 - 2 = 5. The cast to size_t keeps the product
            // out of int range limits.
            const stbi_uc* p = pixels.get() + (static_cast<size_t>(y) * width + x) * 4;
            texture.SetPixel(x, height - 1 - y, glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f);
        }
    texture.Apply();
    // Entered only after every pixel is set, so a failed load leaves no entry and is tried again
    // next time. OnDestroy releases the textures held here.
    pictures[path] = texture;
    return SelfAdPicture{{}, texture};
}

// ---- The manager -------------------------------------------------------------------------------

SelfAdsMgr* SelfAdsMgr::Instance() {
    if (SelfAdsMgr* live = m_Instance.Get()) return live;
    eng::GameObject* object = eng::GameObject::Find("SelfAdsMgr");
    SelfAdsMgr* mgr = object ? object->GetComponent<SelfAdsMgr>() : nullptr;
    if (!mgr) {
        object = eng::GameObject::Create("SelfAdsMgr");
        eng::DontDestroyOnLoad(object);
        mgr = object->AddComponent<SelfAdsMgr>();
    }
    // Needed for a component found in the scene; for a new one Awake may have set the same value
    // already.
    m_Instance = mgr;
    return mgr;
}

// The first manager claims the instance and a later one does not displace it, yet each loads its
// own lists.
void SelfAdsMgr::Awake() {
    if (!m_Instance.Get()) m_Instance = this;
    Init();
}

void SelfAdsMgr::OnDestroy() {
    for (auto& [path, texture] : pictures) eng::Texture2D::Destroy(texture);
    pictures.clear();
}

std::string SelfAdsMgr::CachePath() { return SdkTools::PathForFile(kCacheFile); }
std::string SelfAdsMgr::PicturePath(const std::string& name) {
    return SdkTools::PathForFile(std::string(kPictureFolder) + "/" + name);
}

// Allows only letters, digits, dot, hyphen and underscore, so "icon_1.png" passes and "a/b.png"
// does not, and a name cannot lead out of the picture folder. "." and ".." consist of allowed
// characters and so are refused by name, as is the cache file's own name.
bool SelfAdsMgr::IsSafePictureName(const std::string& name) {
    if (name.empty() || name.size() > 128 || name == "." || name == ".." || name == kCacheFile) return false;
    // The loop variable is unsigned because std::isalnum is undefined for negative values.
    for (unsigned char c : name)
        if (!(std::isalnum(c) || c == '.' || c == '-' || c == '_')) return false;
    return true;
}

// Fills `out` as it goes: on failure it holds the games completed before the broken one. Init
// keeps those for the local list, while both remote paths discard them. An unreadable version does
// not fail the parse; it is stored as -1.
bool SelfAdsMgr::Parse(const std::string& text, SelfAdsDocument& out, std::string& error) {
    pugi::xml_document doc;
    // Comments and processing instructions are kept, so that one among the games is refused.
    const pugi::xml_parse_result parsed = doc.load_buffer(
        text.data(), text.size(), pugi::parse_default | pugi::parse_comments | pugi::parse_pi);
    if (!parsed) {
        error = std::string("the document is not XML: ") + parsed.description();
        return false;
    }
    // In pugixml a child of a missing node is an empty node, so the one check on Games covers a
    // missing root too.
    const pugi::xml_node root = doc.child("GamesConfig");
    const pugi::xml_node games = root.child("Games");
    if (!games) {
        error = "the document has no GamesConfig/Games";
        return false;
    }
    std::string versionError;
    // Uses its own error string, so a bad version does not end up in `error` while Parse still
    // succeeds.
    out.version = ReadVersion(text, versionError).value_or(-1);
    for (pugi::xml_node node = games.first_child(); node; node = node.next_sibling()) {
        // Indentation does not trip this check, since pugixml drops text made only of white space
        // by default. Loose words or a comment between the games do.
        if (node.type() != pugi::node_element) {
            error = "GamesConfig/Games holds something that is not a game element";
            return false;
        }
        SelfAd game;
        for (pugi::xml_node field = node.first_child(); field; field = field.next_sibling()) {
            if (field.type() != pugi::node_element) {
                // The current game is not in the list yet, hence the 1: after two finished games
                // the message names game 3.
                error = "game " + std::to_string(out.games.size() + 1) +
                        " holds something that is not an element";
                return false;
            }
            // The names are matched exactly, including the spelling "Pacakge", so changing one
            // breaks existing documents. Unknown elements are skipped, and a repeated one
            // overwrites the earlier value.
            const std::string name = field.name();
            if (name == "Name")
                game.Name = Text(field);
            else if (name == "Pacakge")
                game.Pacakge = Text(field);
            else if (name == "Icon")
                game.Icon = Text(field);
            else if (name == "IconURL")
                game.IconURL = Text(field);
            else if (name == "Image")
                game.Image = Text(field);
            else if (name == "ImageURL")
                game.ImageURL = Text(field);
            else if (name == "Weight") {
                const std::optional<float> weight = ParseFloat(Text(field));
                // The finite test catches "nan", which would slip through both comparisons.
                // Negative weights would make spans run backwards on the weight line.
                if (!weight || !std::isfinite(*weight) || *weight < 0 || *weight > 1e6f) {
                    error = "game \"" + game.Name + "\" has the weight \"" + Text(field) +
                            "\" (expected a number from 0 to 1000000)";
                    return false;
                }
                game.Weight = *weight;
            }
        }
        out.games.push_back(std::move(game));
    }
    return true;
}

// Parses the text on its own, so a version can be compared without building the list. Comments are
// dropped by the default flags and do not matter here.
std::optional<int> SelfAdsMgr::ReadVersion(const std::string& text, std::string& error) {
    pugi::xml_document doc;
    if (!doc.load_buffer(text.data(), text.size())) {
        error = "the document is not XML";
        return std::nullopt;
    }
    const pugi::xml_node version = doc.child("GamesConfig").child("Version");
    const std::string value = version.text().as_string();
    int number = 0;
    const char* end = value.data() + value.size();
    const auto [ptr, ec] = std::from_chars(value.data(), end, number);
    // Refuses a missing or empty Version, a number beyond int and trailing text: "3.1" stops at
    // the dot.
    if (!version || value.empty() || ec != std::errc() || ptr != end) {
        error = "GamesConfig/Version \"" + value + "\" is not a whole number within range";
        return std::nullopt;
    }
    return number;
}

// Places the games end to end from `start`. Weights 3 and 2 from 0 give the spans 0 to 3 and 3 to
// 5; a weight of 0 gives a span without length. Later lookups depend on these spans, so it must
// run again whenever a list is replaced.
void SelfAdsMgr::LayOut(std::vector<SelfAd>& games, float start, bool remote) {
    for (SelfAd& game : games) {
        game.WeightStart = start;
        game.WeightEnd = start + game.Weight;
        game.IsRemote = remote;
        start = game.WeightEnd;
    }
}

void SelfAdsMgr::LogGame(const SelfAd& game, bool remote) const {
    eng::Log(std::string(remote ? "SelfAds: Remote Game: ,SelfAds: Name: "
                                : "SelfAds: Local Game:  ,SelfAds: Name: ") +
             game.Name + " ,SelfAds: Pacakge: " + game.Pacakge + " ,SelfAds: Icon: " + game.Icon +
             " ,SelfAds: Image: " + game.Image + " ,SelfAds: Weight: " + std::to_string(game.Weight));
}

// Loads the local list before the remote one because the remote spans begin where the local ones
// end. A failure in one list does not stop the other from loading; it only turns the final event
// into a failed one.
void SelfAdsMgr::Init() {
    Analytics::Event({Word(EventType::InitSDK), Word(InitSDKEnum::InitSelfAds)});
    bool failed = false;
    std::string error;
    // Local list: the games before a broken part stay.
    if (std::optional<std::string> local = eng::LoadTextResource(kLocalResource)) {
        SelfAdsDocument doc;
        if (!Parse(*local, doc, error)) {
            eng::LogError("SelfAds: " + error);
            FailedEvent(SelfAdsEnum::ParsingXMLData, kContentErrorType);
            failed = true;
        }
        LayOut(doc.games, 0.0f, false);
        SelfAdsList = std::move(doc.games);
        for (const SelfAd& game : SelfAdsList) LogGame(game, false);
    } else {
        failed = true;
    }
    // Cached remote list: all or nothing.
    std::error_code ec;
    const std::string cache = CachePath();
    // A missing cache is the normal state before the first remote list arrives, so it warns
    // without counting as a failure.
    if (!std::filesystem::exists(cache, ec)) {
        eng::LogWarning("SelfAds: " + cache + " File Not Exist");
    } else if (const auto bytes = FileMgr().ReadFile(cache); bytes && bytes->size() <= kMaxDocumentBytes) {
        SelfAdsDocument doc;
        if (Parse(std::string(bytes->begin(), bytes->end()), doc, error)) {
            // With local weights 3 and 2 the first remote game starts at 5; without local games it
            // starts at 0.
            LayOut(doc.games, SelfAdsList.empty() ? 0.0f : SelfAdsList.back().WeightEnd, true);
            RemoteSelfAdsList = std::move(doc.games);
            for (const SelfAd& game : RemoteSelfAdsList) LogGame(game, true);
            // Also run for the cached list, so pictures still missing from an earlier run get
            // another try.
            DownloadPictures();
        } else {
            eng::LogError("SelfAds: " + error);
            FailedEvent(SelfAdsEnum::ParsingXMLData, kContentErrorType);
            failed = true;
        }
    } else {
        eng::LogError("SelfAds: Init Error: the cache " + cache + " cannot be read or is too large");
        failed = true;
    }
    // Comes after both lists are laid out, since it reads the end of the whole line.
    CheckWeightLine();
    if (failed) {
        eng::LogError("SelfAds: Init Error: the promotion lists are not complete");
        Analytics::Event({Word(EventType::InitSDK), Word(InitSDKEnum::InitSelfAds), Word(Result::Failed),
                          kContentErrorType},
                         {2});
    } else {
        Analytics::Event({Word(EventType::InitSDK), Word(InitSDKEnum::InitSelfAds), Word(Result::Success)});
    }
}

// Takes over a remote document only when its version is above that of the cache file. The cached
// version is read from disk each time and not from the list in memory. An absent value changes
// nothing.
void SelfAdsMgr::HandleRemoteSelfGamesConfig(const std::optional<std::string>& text) {
    if (!text) return;
    std::string error;
    // -1 stands for "no readable version" on both sides. Without a cache a remote version 0 is
    // therefore accepted, while an unreadable remote one is not.
    int cached = -1;
    std::error_code ec;
    const std::string cache = CachePath();
    if (!std::filesystem::exists(cache, ec)) {
        eng::LogWarning("SelfAds: " + cache + " File Not Exist");
    } else if (const auto bytes = FileMgr().ReadFile(cache); bytes && bytes->size() <= kMaxDocumentBytes) {
        cached = ReadVersion(std::string(bytes->begin(), bytes->end()), error).value_or(-1);
    }
    int remote = -1;
    // The size is tested first, so an oversized text is not parsed at all.
    if (text->size() > kMaxDocumentBytes) {
        eng::LogError("SelfAds: the remote document is larger than " + std::to_string(kMaxDocumentBytes) +
                      " bytes");
        FailedEvent(SelfAdsEnum::GetSelfAdsXMLDataVersion, "TooLarge");
    } else if (std::optional<int> v = ReadVersion(*text, error)) {
        remote = *v;
    } else {
        eng::LogError("SelfAds: " + error);
        FailedEvent(SelfAdsEnum::GetSelfAdsXMLDataVersion, "FormatException");
    }
    eng::Log("SelfAds: curRemoteSelfAdsXMLDataVersion: " + std::to_string(cached));
    eng::Log("SelfAds: remoteSelfAdsXMLDataVersion: " + std::to_string(remote));
    // An equal version stops here too: with 4 in the cache, 4 is ignored and 5 goes on.
    if (remote <= cached) return;
    Analytics::Event(Word(EventType::SelfAds) + "_" + Word(SelfAdsEnum::UpdateRemoteSelfAdsXMLData) + "_" +
                     std::to_string(remote));
    // Parsed first: a broken document replaces neither the cache nor the list.
    SelfAdsDocument doc;
    if (!Parse(*text, doc, error)) {
        eng::LogError("SelfAds: " + error + "; the cached list stays");
        FailedEvent(SelfAdsEnum::ParsingXMLData, kContentErrorType);
        return;
    }
    const std::vector<uint8_t> bytes(text->begin(), text->end());
    // The folder may not exist before the first save. An error here is not examined.
    std::filesystem::create_directories(std::filesystem::path(cache).parent_path(), ec);
    FileMgr().SaveFile(bytes, cache);  // atomic; a failure is logged and the new list is still used
    // The new list replaces the old one as a whole, so its spans start again at the end of the
    // local list.
    LayOut(doc.games, SelfAdsList.empty() ? 0.0f : SelfAdsList.back().WeightEnd, true);
    RemoteSelfAdsList = std::move(doc.games);
    for (const SelfAd& game : RemoteSelfAdsList) LogGame(game, true);
    // Repeated because the replaced list changes the total that Init checked.
    CheckWeightLine();
    DownloadPictures();
}

// Two empty lists give no warning, as there is nothing to pick from then.
void SelfAdsMgr::CheckWeightLine() const {
    if ((SelfAdsList.empty() && RemoteSelfAdsList.empty()) || TotalWeight() >= 1.0f) return;
    // No whole number to draw from: every pick falls back to the first game.
    eng::LogWarning("SelfAds: the weights add up to " + std::to_string(TotalWeight()) +
                    ", less than 1; the first game stands in for every pick");
    FailedEvent(SelfAdsEnum::ParsingXMLData, "TotalWeightBelowOne");
}

void SelfAdsMgr::DownloadPictures() {
    std::error_code ec;
    // The "x" is only a placeholder that yields a path inside the folder, whose parent is then
    // created.
    std::filesystem::create_directories(std::filesystem::path(PicturePath("x")).parent_path(), ec);
    for (const SelfAd& game : RemoteSelfAdsList) {
        for (const auto& [name, address] :
             {std::pair{game.Icon, game.IconURL}, std::pair{game.Image, game.ImageURL}}) {
            // A picture needs both a name and an address; without them GetSprite falls back to its
            // default.
            if (name.empty() || address.empty()) continue;
            // The name comes from the remote document and becomes part of a path. A refusal skips
            // this picture only, and the loop goes on with the rest.
            if (!IsSafePictureName(name)) {
                eng::LogError("SelfAds: the picture name \"" + name + "\" of \"" + game.Name +
                              "\" is not a bare file name; it is not downloaded");
                FailedEvent(SelfAdsEnum::DownloadRemoteData, "UnsafeName");
                continue;
            }
            const std::string path = PicturePath(name);
            // An existing file is not fetched again, so a changed picture needs a new name to
            // reach the player.
            if (std::filesystem::exists(path, ec)) continue;
            HttpDownload::GetPicture(address, path, nullptr, DownloadLimits);
        }
    }
}

// The remote list's end already includes the local weights, because its spans start behind them:
// local 5 and remote 4 give 9. Adding the two ends would count the local part twice.
float SelfAdsMgr::TotalWeight() const {
    if (!RemoteSelfAdsList.empty()) return RemoteSelfAdsList.back().WeightEnd;
    if (!SelfAdsList.empty()) return SelfAdsList.back().WeightEnd;
    return 0;
}

// Searches the local list first, so the earlier game wins should `v` fit two spans. A value
// outside every span gives the first local game, or the first remote one without local games; null
// means both lists are empty. The pointer refers into a list and holds only until that list is
// replaced.
const SelfAd* SelfAdsMgr::PickAt(float v) const {
    for (const SelfAd& game : SelfAdsList)
        if (game.IsInWeight(v)) {
            eng::Log("SelfAds: Get Self Ad:" + game.Name + " at Local Config");
            return &game;
        }
    for (const SelfAd& game : RemoteSelfAdsList)
        if (game.IsInWeight(v)) {
            eng::Log("SelfAds: Get Self Ad:" + game.Name + " at Remote Config");
            return &game;
        }
    if (!SelfAdsList.empty()) return &SelfAdsList.front();
    if (!RemoteSelfAdsList.empty()) return &RemoteSelfAdsList.front();
    return nullptr;
}

const SelfAd* SelfAdsMgr::GetSelfAd() {
    const float total = TotalWeight();
    eng::Log("SelfAds: TotalWeight:" + std::to_string(total));
    int v = 0;
    // Below 1 in total there is no whole number to draw: the first game stands in.
    if (total >= 1.0f) {
        // Converting a float beyond int range is undefined, so the total is capped first. The
        // fraction is cut off: 5.7 becomes 5.
        const int top = total >= static_cast<float>(INT_MAX) ? INT_MAX : static_cast<int>(total);
        std::random_device source;
        std::mt19937 generator(static_cast<uint32_t>(source()));
        // Both bounds are included, hence the minus 1: a top of 5 draws from 0 to 4.
        v = std::uniform_int_distribution<int>(0, top - 1)(generator);
    }
    eng::Log("SelfAds: Random Weight Value:" + std::to_string(v));
    return PickAt(static_cast<float>(v));
}

// Draws a new game on each call and does nothing when both lists are empty. The package name is
// checked further on, in OpenGooglePlay.
void SelfAdsMgr::OpenSelfAdMarket() {
    if (const SelfAd* game = GetSelfAd()) SdkTools::Download(game->Pacakge);
}

void SelfAdsMgr::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("m_Instance", &m_Instance);
    // Described by two functions, one that restores the default limits and one that tells whether
    // plain HTTP is off.
    f.Custom(
        "DownloadLimits", &DownloadLimits, [] { DownloadLimits = HttpDownload::Limits{}; },
        [] { return !DownloadLimits.allowPlainHttp; });
}
