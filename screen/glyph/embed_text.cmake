# cmake -DIN=<text file> -DOUT=<.inc file> -P embed_text.cmake
# Writes the text file as one C++ raw string literal, for a source file to
# #include where a string_view is initialised. The data file stays plain
# text; what it must hold is checked by the compiler, not here.
if(NOT DEFINED IN OR NOT DEFINED OUT)
  message(FATAL_ERROR "embed_text.cmake: pass -DIN=<file> -DOUT=<file>")
endif()
file(READ "${IN}" text)
string(FIND "${text}" ")tw_text\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${IN}: the text must not contain )tw_text\"")
endif()
set(literal "R\"tw_text(${text})tw_text\"\n")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
  if(old STREQUAL literal)
    return()
  endif()
endif()
file(WRITE "${OUT}" "${literal}")
