# `cpack -G DEB` in the build folder makes quarlo_<version>_<arch>.deb, installed under /usr.
#
# dpkg-shlibdeps finds the libraries the programs link. Those Quarlo opens itself at run time
# (dlopen) and the Qt plugins it needs are invisible to it and are named here: FFmpeg's and
# libheif's libraries (wallpaper videos and HEIC pictures), libcanberra with its PulseAudio driver
# (the capture sound; the driver is the only one that honours the volume), the Wayland platform
# plugin, and the image-format plugins (WebP and TIFF wallpapers, WebP export).

set(CPACK_PACKAGE_NAME quarlo)
set(CPACK_PACKAGE_VENDOR "The Quarlo developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "screenshot utility that dresses captures up for sharing")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Quarlo developers <developers@quarlo.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://quarlo.org)
# The summary is the first line of the package description; this is the rest.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Quarlo lives in the system tray. A keyboard shortcut captures an area of the
screen or a window, puts the picture on the clipboard and announces it with a
small toast. Its Edit button opens an editor that lays the capture on a colour,
gradient or wallpaper background with blur and grain, adds padding, rounded
corners and a frame, scales, rotates and tilts it, fits it to social-media
canvas sizes, and copies the result at two pixels per point.
.
quarlo-render dresses pictures up the same way from the command line.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# The package names of the lazily opened libraries follow their sonames, which follow the major
# versions the build compiled against (the same ones the loaders open).
set(lazy_libraries)
foreach(library avformat avcodec avutil swscale)
    string(REGEX MATCH "^[0-9]+" major "${FFMPEG_lib${library}_VERSION}")
    if(NOT major)
        message(FATAL_ERROR "no version for lib${library} from pkg-config")
    endif()
    list(APPEND lazy_libraries "lib${library}${major}")
endforeach()
list(APPEND lazy_libraries "libheif1 (>= ${LIBHEIF_VERSION})" libcanberra0 libcanberra-pulse)
list(APPEND lazy_libraries qt6-wayland qt6-image-formats-plugins libqt6svg6 hicolor-icon-theme)
list(JOIN lazy_libraries ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# Qt's own texts (standard buttons, file dialogs) in the user's language; the portal takes
# captures on Wayland; wl-copy puts a picture taken through the desktop's window picker on the
# Wayland clipboard.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-desktop-portal, wl-clipboard")

include(CPack)
