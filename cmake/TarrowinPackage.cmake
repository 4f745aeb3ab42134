# What a player receives: the program, its support library and the
# installer's password tool in one folder beside a text for Windows users,
# packed by CPack as one ZIP (Tarrowin-<version>-win32.zip from the 32-bit
# build, the one we ship). Only these files are installed: no test program,
# no practice board, no import library.
install(TARGETS tarrowin set_upload_password Register RUNTIME DESTINATION .)
# Windows users read the text in Notepad: Windows line ends.
configure_file(${CMAKE_SOURCE_DIR}/package/README.txt ${CMAKE_BINARY_DIR}/package/README.txt
               @ONLY NEWLINE_STYLE CRLF)
install(FILES ${CMAKE_BINARY_DIR}/package/README.txt DESTINATION .)

# Packing needs only the shipped files built, not every test program.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Tarrowin)
set(CPACK_PACKAGE_VENDOR Tarrowin)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Tarrowin, a desktop assistant for Klondike solitaire in a web browser")
# One folder inside the ZIP, named after the package, that holds every file.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
# The player gets the programs without their symbol tables.
set(CPACK_STRIP_FILES ON)
include(CPack)
