#pragma once
// What every editor uses beside its own picture, shared by all editors and outliving each: the
// wallpaper list it offers (imports are added for the next editor), the decoded background
// pictures, and the saved styles' previews. The editor controller owns them (tests and benchmarks
// their own) and hands this bundle to each view and view model.
namespace quarlo {

class DecodedPictureCache;
class StylePreviews;
class WallpaperCache;

struct EditorServices {
    WallpaperCache &wallpapers;
    DecodedPictureCache &pictures;
    StylePreviews &previews;
};

} // namespace quarlo
