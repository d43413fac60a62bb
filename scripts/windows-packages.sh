#!/bin/sh
# The Debian packages the Windows build and its tests under Wine need, on
# top of the Linux build's (scripts/install-deps.sh). The smoke test of
# voskel.exe drives it under openbox with xdotool and pastes through xclip.
echo g++-mingw-w64-x86-64-posix mingw-w64-tools wine64 wine fonts-wine locales icoutils openbox xdotool x11-utils xclip
