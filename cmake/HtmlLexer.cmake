# The editor control's HTML lexer, built from Debian's source package of the control (the
# version of the installed library, fetched by scripts/fetch-qscintilla-source.sh) with the
# project's patches in patches/qscintilla2/, as the library vynhtmllexer that the program's
# HTML, PHP and XML highlighters style with (src/editor/EmbeddedLexer.h).

set(VYN_QSCINTILLA_SOURCE_DIR "${CMAKE_BINARY_DIR}/qscintilla2-source" CACHE PATH
  "Debian's qscintilla2 source with the project's patches applied (fetched when missing)")

file(GLOB VYN_QSCINTILLA_PATCHES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/patches/qscintilla2/*.patch)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VYN_QSCINTILLA_PATCHES}
  ${PROJECT_SOURCE_DIR}/scripts/fetch-qscintilla-source.sh)
execute_process(COMMAND dpkg-query -W -f=\${Version} libqscintilla2-qt6-dev
  OUTPUT_VARIABLE vyn_qscintilla_version RESULT_VARIABLE vyn_dpkg_status ERROR_QUIET)
if(NOT vyn_dpkg_status EQUAL 0)
  message(FATAL_ERROR "libqscintilla2-qt6-dev is not installed: run scripts/setup-debian.sh")
endif()
# The source is fetched again when the installed control or a patch changes.
set(vyn_qscintilla_stamp "${vyn_qscintilla_version}")
foreach(patch ${VYN_QSCINTILLA_PATCHES})
  file(SHA256 ${patch} patch_hash)
  string(APPEND vyn_qscintilla_stamp " ${patch_hash}")
endforeach()
set(vyn_stamp_file "${VYN_QSCINTILLA_SOURCE_DIR}/.vyn-stamp")
set(vyn_fetched_stamp "")
if(EXISTS ${vyn_stamp_file})
  file(READ ${vyn_stamp_file} vyn_fetched_stamp)
endif()
if(NOT vyn_fetched_stamp STREQUAL vyn_qscintilla_stamp)
  message(STATUS "Fetching Debian's qscintilla2 ${vyn_qscintilla_version} source")
  execute_process(COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/fetch-qscintilla-source.sh ${VYN_QSCINTILLA_SOURCE_DIR}
    RESULT_VARIABLE vyn_fetch_status)
  if(NOT vyn_fetch_status EQUAL 0)
    message(FATAL_ERROR "Could not fetch and patch Debian's qscintilla2 source (see above)")
  endif()
  file(WRITE ${vyn_stamp_file} "${vyn_qscintilla_stamp}")
endif()

set(vyn_scintilla ${VYN_QSCINTILLA_SOURCE_DIR}/scintilla)
add_library(vynhtmllexer STATIC
  ${PROJECT_SOURCE_DIR}/src/html-lexer/HtmlLexerFactory.cpp
  ${vyn_scintilla}/lexers/LexHTML.cpp
  ${vyn_scintilla}/lexlib/Accessor.cpp
  ${vyn_scintilla}/lexlib/CharacterSet.cpp
  ${vyn_scintilla}/lexlib/DefaultLexer.cpp
  ${vyn_scintilla}/lexlib/LexerBase.cpp
  ${vyn_scintilla}/lexlib/LexerModule.cpp
  ${vyn_scintilla}/lexlib/LexerSimple.cpp
  ${vyn_scintilla}/lexlib/PropSetSimple.cpp
  ${vyn_scintilla}/lexlib/StyleContext.cpp
  ${vyn_scintilla}/lexlib/WordList.cpp)
target_include_directories(vynhtmllexer PUBLIC ${PROJECT_SOURCE_DIR}/src ${vyn_scintilla}/include
  PRIVATE ${vyn_scintilla}/lexlib)
# As the control's own library is built: its lexers keep their assertions.
target_compile_definitions(vynhtmllexer PRIVATE SCINTILLA_QT SCI_LEXER INCLUDE_DEPRECATED_FEATURES)
target_compile_options(vynhtmllexer PRIVATE -UNDEBUG)
set_target_properties(vynhtmllexer PROPERTIES CXX_STANDARD 17)
