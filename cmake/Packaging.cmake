# Installing Vyn (cmake --install) and packaging it as a .deb (cpack).
include(GNUInstallDirs)

set(VYN_APPSTREAM_ID "pl.vyn.vyn" CACHE STRING
  "AppStream id of the program (reverse DNS of a domain the packager controls)")

install(TARGETS vyn RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Helper programs that the program runs from its own folder go beside it.
if(TARGET vyn-metafile)
  install(TARGETS vyn-metafile RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
# The preview's web-engine module, which the program loads from ../lib/vyn beside its folder.
install(TARGETS vynpreview LIBRARY DESTINATION lib/vyn)

# The desktop entry starts the program through the path.
set(VYN_EXEC vyn)
configure_file(resources/vyn.desktop.in ${CMAKE_CURRENT_BINARY_DIR}/vyn.desktop @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/vyn.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES resources/icons/vyn.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The AppStream description of the program for software centres.
string(REPLACE "&" "&amp;" VYN_AUTHOR_XML "${VYN_AUTHOR}")
string(REPLACE "<" "&lt;" VYN_AUTHOR_XML "${VYN_AUTHOR_XML}")
set(VYN_HOMEPAGE_XML "")
if(VYN_HOMEPAGE)
  string(REPLACE "&" "&amp;" VYN_HOMEPAGE_ESCAPED "${VYN_HOMEPAGE}")
  set(VYN_HOMEPAGE_XML "  <url type=\"homepage\">${VYN_HOMEPAGE_ESCAPED}</url>\n")
endif()
string(TIMESTAMP VYN_RELEASE_DATE "%Y-%m-%d" UTC) # SOURCE_DATE_EPOCH, when set, fixes it
configure_file(resources/vyn.metainfo.xml.in
  ${CMAKE_CURRENT_BINARY_DIR}/${VYN_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${VYN_APPSTREAM_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Qt's Polish translations, which the program looks for next to its data when Qt's own
# folder lacks them.
find_file(VYN_QTBASE_PL_QM qtbase_pl.qm
  PATHS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS} /usr/share/qt6/translations NO_DEFAULT_PATH)
if(VYN_QTBASE_PL_QM)
  install(FILES ${VYN_QTBASE_PL_QM} DESTINATION ${CMAKE_INSTALL_DATADIR}/vyn/translations)
else()
  message(WARNING "qtbase_pl.qm not found: install qt6-translations-l10n (scripts/setup-debian.sh)")
endif()

# The Polish manual; the help command looks for it in share/vyn/manual beside the program's
# folder.
install(DIRECTORY doc/manual/ DESTINATION ${CMAKE_INSTALL_DATADIR}/vyn/manual)

# The .deb: library dependencies computed from the binary, plus the data the program uses
# (its fonts, a full-colour icon theme, Qt's SVG plugins that draw the icons, and Qt's
# picture-format plugins through which the image dialog shows and sizes WebP, TIFF and other
# pictures).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vyn)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${VYN_AUTHOR}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "HTML editor for hand-written web pages (Polish interface)")
set(CPACK_PACKAGE_DESCRIPTION "Vyn opens HTML, CSS, JavaScript, PHP and XML files in tabs with
syntax colouring, writes mark-up around the selection, and reads and writes Windows-1250,
ISO-8859-2 and UTF-8 pages without losing a byte. Its user interface is Polish.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "fonts-liberation, breeze-icon-theme | adwaita-icon-theme, hicolor-icon-theme, libqt6svg6, qt6-image-formats-plugins")
# Spell checking in Polish needs the dictionary; without it the program says so and works on.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hunspell-pl")
if(VYN_AUTHOR_MAIL)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VYN_AUTHOR} <${VYN_AUTHOR_MAIL}>")
else()
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VYN_AUTHOR}")
endif()
if(VYN_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VYN_HOMEPAGE}")
endif()
include(CPack)
