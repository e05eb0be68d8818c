# The editor control, built into the program from the same patched source as its HTML lexer
# (cmake/HtmlLexer.cmake): the project's patches reach the control's Qt drawing layer too,
# which the shared library would not take. Only the lexers that the program's highlighters
# use are built in; the HTML lexer comes from vynhtmllexer.

set(vyn_control_qt ${VYN_QSCINTILLA_SOURCE_DIR}/src)
set(vyn_control_lexers lmCPP lmCPPNoCase lmCss lmHTML lmNull lmPHPSCRIPT lmXML)

# The lexer catalogue, cut down to those lexers, as the control's own generator would write it
# for fewer lexer files.
file(READ ${vyn_scintilla}/src/Catalogue.cpp vyn_catalogue)
string(REGEX MATCHALL "LINK_LEXER\\(lm[A-Za-z0-9_]+\\)" vyn_linked "${vyn_catalogue}")
foreach(linked ${vyn_linked})
  string(REGEX REPLACE "LINK_LEXER\\((lm[A-Za-z0-9_]+)\\)" "\\1" lexer "${linked}")
  if(NOT lexer IN_LIST vyn_control_lexers)
    string(REPLACE "\tLINK_LEXER(${lexer});\n" "" vyn_catalogue "${vyn_catalogue}")
  endif()
endforeach()
file(WRITE ${CMAKE_BINARY_DIR}/editor-control/Catalogue.cpp.new "${vyn_catalogue}")
configure_file(${CMAKE_BINARY_DIR}/editor-control/Catalogue.cpp.new ${CMAKE_BINARY_DIR}/editor-control/Catalogue.cpp
  COPYONLY)

file(GLOB vyn_control_core ${vyn_scintilla}/src/*.cpp)
list(REMOVE_ITEM vyn_control_core ${vyn_scintilla}/src/Catalogue.cpp)
set(vyn_control_sources
  InputMethod.cpp ListBoxQt.cpp PlatQt.cpp SciAccessibility.cpp SciClasses.cpp ScintillaQt.cpp
  qsciabstractapis.cpp qsciapis.cpp qscicommand.cpp qscicommandset.cpp qscidocument.cpp qscilexer.cpp
  qscilexercpp.cpp qscilexercss.cpp qscilexerhtml.cpp qscilexerjavascript.cpp qscilexerpython.cpp
  qscilexerxml.cpp qscimacro.cpp qsciprinter.cpp qsciscintilla.cpp qsciscintillabase.cpp qscistyle.cpp
  qscistyledtext.cpp
  SciClasses.h ScintillaQt.h Qsci/qsciabstractapis.h Qsci/qsciapis.h Qsci/qscilexer.h Qsci/qscilexercpp.h
  Qsci/qscilexercss.h Qsci/qscilexerhtml.h Qsci/qscilexerjavascript.h Qsci/qscilexerpython.h
  Qsci/qscilexerxml.h Qsci/qscimacro.h Qsci/qsciscintilla.h Qsci/qsciscintillabase.h)
list(TRANSFORM vyn_control_sources PREPEND ${vyn_control_qt}/)

add_library(vyncontrol STATIC
  ${vyn_control_sources}
  ${vyn_control_core}
  ${CMAKE_BINARY_DIR}/editor-control/Catalogue.cpp
  ${vyn_scintilla}/lexers/LexCPP.cpp
  ${vyn_scintilla}/lexers/LexCSS.cpp
  ${vyn_scintilla}/lexers/LexNull.cpp
  ${vyn_scintilla}/lexlib/CharacterCategory.cpp
  ${vyn_scintilla}/lexlib/LexerNoExceptions.cpp)
# The control's headers come before the same ones that Debian's development package puts
# among Qt's.
target_include_directories(vyncontrol BEFORE PUBLIC ${vyn_control_qt})
target_include_directories(vyncontrol PRIVATE ${vyn_scintilla}/include ${vyn_scintilla}/lexlib ${vyn_scintilla}/src)
# As the control's own library is built: with its definitions, and without warnings.
target_compile_definitions(vyncontrol PRIVATE SCINTILLA_QT SCI_LEXER INCLUDE_DEPRECATED_FEATURES)
target_compile_options(vyncontrol PRIVATE -w)
if(VYN_SANITIZE)
  # The sanitized build checks the control's code for memory errors; whether it keeps to the
  # language's rules everywhere is the control's own business, as it was with Debian's build.
  target_compile_options(vyncontrol PRIVATE -fno-sanitize=undefined)
endif()
set_target_properties(vyncontrol PROPERTIES CXX_STANDARD 17)
target_link_libraries(vyncontrol PUBLIC Qt6::Widgets Qt6::PrintSupport vynhtmllexer)
