# The test host's FINALE.INI, written beside FINALE.EXE: its
# "FontAnnotationDir" names samples/fan, where the sample font annotation
# files are, as a Windows path under Wine (drive Z: is the root of the file
# system).  Included from cordalib/CMakeLists.txt in the Win32 build.
if(ZELTO_WIN32)
  string(REPLACE "/" "\\" ZELTO_FAN_FOLDER "Z:${CMAKE_SOURCE_DIR}/samples/fan")
  configure_file(${CMAKE_SOURCE_DIR}/samples/fan/FINALE.INI.in ${ZELTO_BIN_DIR}/FINALE.INI @ONLY NEWLINE_STYLE CRLF)
endif()
