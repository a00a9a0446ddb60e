# The Debian package, made by CPack from the same install rules as `cmake --install`:
#     cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release && cmake --build build-release
#     cd build-release && cpack -G DEB
# scripts/package.sh does this from a clean clone and checks the result.
# The maintainer (CORVANE_PACKAGE_MAINTAINER) is set in packaging/CMakeLists.txt, which writes the
# change log with it.
set(CPACK_PACKAGE_NAME corvane)
set(CPACK_PACKAGE_VENDOR Brisken)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${CORVANE_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "timecode calculator for film and television editing")
# Debian's extended description: paragraphs of text, a line holding only "." between them.
set(CPACK_PACKAGE_DESCRIPTION
    "Corvane adds, subtracts, multiplies and divides the timecodes of film and
television editing, takes percentages of them and finds the difference
between two. Every calculation is worked out at once in six timecode modes:
30 fps non-drop frame, 30 fps drop frame, 25 fps PAL, 24 fps film, a rate of
your own and plain frame counts, each with its own log.
.
The logs can be described, sorted, searched, saved as calculation documents
(.cvf), exported as text and printed. The package also holds corvane-calc,
which runs the same calculations from the command line or a script.")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_SOURCE_GENERATOR "")

set(CPACK_DEBIAN_PACKAGE_NAME corvane)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CORVANE_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt libraries and their versions come from what the programs are linked against
# (dpkg-shlibdeps, from dpkg-dev). The Qt plugins that draw the SVG icons are loaded, not linked,
# and come with libqt6svg6, which the programs link.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The icon theme that the hicolor icons extend.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS hicolor-icon-theme)
# Directories the package shares with the system belong to root, mode 755.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

include(CPack)
