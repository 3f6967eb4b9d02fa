#pragma once
// The cross-promotion list: the maker's other games from the packaged document "SelfAds/SelfAds" and
// from the newer remote document (remote configuration "SelfGamesConfig"), cached in a file; a pick in
// proportion to the games' weights; the games' pictures, downloaded once for remotely listed games.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/scene/FieldValue.h"
#include "engine/scene/Scene.h"
#include "sdk/HttpDownload.h"

namespace eng {
class Image;
class Transform;
}  // namespace eng
class MoreSelfAdsPanel;
class SdkSelfAds;

/// A picture of a promoted game: a packaged image, or a downloaded one decoded into a texture.
struct SelfAdPicture {
    eng::AssetPath asset;
    eng::Texture2D runtime;
    /// Puts the picture on `image`; none clears it.
    static void Apply(eng::Image* image, const std::optional<SelfAdPicture>& picture);
};

class SelfAd {
public:
    int Id = 0;
    std::string Name;
    std::string Pacakge;
    std::string Icon;
    std::string IconURL;
    std::string Image;
    std::string ImageURL;
    float Weight = 0;
    float WeightStart = 0;
    float WeightEnd = 0;
    bool IsRemote = false;

    bool IsInWeight(float w) const { return WeightStart <= w && w < WeightEnd; }
    std::optional<SelfAdPicture> GetSprite(bool isRemote, const std::string& fileName,
                                           const std::string& defaultFileName) const;
    std::optional<SelfAdPicture> GetSpriteIcon() const { return GetSprite(IsRemote, Icon, "DefaultIcon"); }
    std::optional<SelfAdPicture> GetSpriteImage(const std::string& defaultImage) const {
        return GetSprite(IsRemote, Image, defaultImage);
    }
};

/// A parsed promotion document.
struct SelfAdsDocument {
    int version = -1;
    std::vector<SelfAd> games;
};

class SelfAdsMgr : public eng::Component {
    ENG_COMPONENT(SelfAdsMgr);

    static constexpr const char* kLocalResource = "SelfAds/SelfAds";
    static constexpr const char* kCacheFile = "RemoteSelfAdsXMLData";
    /// Downloaded pictures live in a folder of their own beside the cache.
    static constexpr const char* kPictureFolder = "SelfAdsPictures";
    static constexpr size_t kMaxDocumentBytes = 256 * 1024;

    static SelfAdsMgr* Instance();
    static SelfAdsMgr* Current() { return m_Instance.Get(); }

    void Awake() override;
    void OnDestroy() override;

    void HandleRemoteSelfGamesConfig(const std::optional<std::string>& text);
    const SelfAd* GetSelfAd();
    /// The game at `v` on the weight line: the first local game covering it, else the first remote
    /// one, else the first local game, else the first remote one; null with no games.
    const SelfAd* PickAt(float v) const;
    float TotalWeight() const;
    void OpenSelfAdMarket();

    // The views (icon and more-games panel).
    void ShowSelfAdIcon(float x, float y, eng::Transform* parent, float scaleX, float scaleY, float scaleZ,
                        float refreshTime);
    void ShowMoreSelfAd(bool bShowExitBtn, float refreshTime);
    void Hide();
    MoreSelfAdsPanel* GetMoreSelfAdsPanel(const std::string& panelName);
    MoreSelfAdsPanel* moreSelfAdsPanel() const;

    /// Parses a document; absent (logged, with the failure events) when it is not one. Every child of
    /// "Games" and of a game must be an element; weights must be finite and not negative.
    /// `out` keeps the games read before a failure.
    static bool Parse(const std::string& text, SelfAdsDocument& out, std::string& error);
    /// The whole number in GamesConfig/Version; absent when missing or out of range.
    static std::optional<int> ReadVersion(const std::string& text, std::string& error);
    /// A bare file name: letters, digits, ".", "-", "_"; not "." or ".."; not the cache's own name.
    static bool IsSafePictureName(const std::string& name);
    /// Where a downloaded picture of that name is kept.
    static std::string PicturePath(const std::string& name);
    static std::string CachePath();

    std::vector<SelfAd> SelfAdsList;
    std::vector<SelfAd> RemoteSelfAdsList;
    float RefreshAdIntervalTime = 10;

    /// A decoded downloaded picture, kept for the next request of the same file.
    std::optional<SelfAdPicture> CachedPicture(const std::string& path);

    static void DescribeStatics(eng::ClassFieldsBuilder& f);
    /// How pictures are downloaded (loopback tests allow plain http).
    inline static HttpDownload::Limits DownloadLimits;

private:
    void Init();
    /// Lays the games on the weight line from `start`.
    static void LayOut(std::vector<SelfAd>& games, float start, bool remote);
    void LogGame(const SelfAd& game, bool remote) const;
    /// Warns, with the failure event, when there are games but less than 1 of weight in total.
    void CheckWeightLine() const;
    void DownloadPictures();

    inline static eng::Ref<SelfAdsMgr> m_Instance;
    eng::Ref<eng::GameObject> selfAdsCanvasObj;
    eng::Ref<MoreSelfAdsPanel> panel;
    bool panelChosen = false;
    std::map<std::string, eng::Texture2D> pictures;
};
