# Makes voskel's Windows installer and portable archive from a built
# voskel.exe:
#   cmake -D EXE=voskel.exe -D OUT=build/windows [-D VERSION=1.2.3] -P packaging/windows/MakePackage.cmake
# writes OUT/voskel-VERSION-x64.msi and OUT/voskel-VERSION-x64.zip. VERSION is
# the CMake project version unless given (the package check builds a newer one).
cmake_minimum_required(VERSION 3.25)

# The installer's upgrade code: the same for every version, for ever, so that
# a newer version finds and replaces an older one.
set(UPGRADE_CODE 5635D0D5-E5CD-4596-A76D-E93DD5068CFC)

foreach(var EXE OUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "MakePackage.cmake: give -D ${var}=...")
  endif()
endforeach()
get_filename_component(EXE "${EXE}" ABSOLUTE)
get_filename_component(OUT "${OUT}" ABSOLUTE)
if(NOT EXISTS "${EXE}")
  message(FATAL_ERROR "MakePackage.cmake: no program ${EXE}")
endif()
set(source_dir ${CMAKE_CURRENT_LIST_DIR}/../..)

# The version and home page of the project() call, where they are set once.
file(READ ${source_dir}/CMakeLists.txt project_file)
string(REGEX MATCH "project\\(voskel VERSION ([0-9.]+)[^)]*HOMEPAGE_URL \"([^\"]+)\"" found "${project_file}")
if(NOT found)
  message(FATAL_ERROR "MakePackage.cmake: no project(voskel VERSION ... HOMEPAGE_URL ...) in CMakeLists.txt")
endif()
if(NOT DEFINED VERSION)
  set(VERSION ${CMAKE_MATCH_1})
endif()
set(HOMEPAGE ${CMAKE_MATCH_2})
# Each version is its own product; the code is derived from the version, so
# rebuilding a version gives the same code and reinstalling it repairs it.
string(UUID product_code NAMESPACE ${UPGRADE_CODE} NAME "voskel ${VERSION}" TYPE SHA1 UPPER)

# What both hold: the program, the licence and the read-me, with Windows'
# line ends (the read-me in UTF-8 with a byte order mark, for Notepad).
set(name voskel-${VERSION})
set(stage ${OUT}/package/${name})
file(REMOVE_RECURSE ${OUT}/package)
file(MAKE_DIRECTORY ${stage})
file(COPY_FILE ${EXE} ${stage}/voskel.exe)
file(READ ${source_dir}/LICENSE licence)
string(REPLACE "\n" "\r\n" licence "${licence}")
file(WRITE ${stage}/LICENSE.txt "${licence}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/README.txt.in ${stage}/README.txt @ONLY NEWLINE_STYLE CRLF)

# wixl takes the files from the folder it runs in. It stores table strings
# in the code page of the Windows language it is told (WINDOWS_LANGUAGE,
# else 1252, which drops Japanese) and leaves the database's code page unset;
# _ForceCodepage sets it to 932 afterwards, so that every Windows reads the
# shortcut's Japanese description as Shift_JIS, whatever its own code page.
set(msi ${OUT}/${name}-x64.msi)
file(REMOVE ${msi})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env WINDOWS_LANGUAGE=ja
          wixl --arch x64 -D Version=${VERSION} -D ProductCode=${product_code} -D UpgradeCode=${UPGRADE_CODE}
          -D Homepage=${HOMEPAGE} -o ${msi} ${CMAKE_CURRENT_LIST_DIR}/voskel.wxs
  WORKING_DIRECTORY ${stage} COMMAND_ERROR_IS_FATAL ANY)
file(WRITE ${OUT}/package/_ForceCodepage.idt "\r\n\r\n932\t_ForceCodepage\r\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E env WINDOWS_LANGUAGE=ja msibuild ${msi} -i ${OUT}/package/_ForceCodepage.idt
                COMMAND_ERROR_IS_FATAL ANY)

# The portable archive: one folder named after the version.
set(zip ${OUT}/${name}-x64.zip)
file(REMOVE ${zip})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip ${name} WORKING_DIRECTORY ${OUT}/package
                COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "Wrote ${msi} and ${zip}")
