#!/bin/bash
# Builds voskel's Windows installer and archive and checks them: the MSI's
# tables hold the shortcut, the uninstall data and the version; under Wine
# the MSI installs for the user alone, the installed voskel.exe opens its
# window, the Start-menu shortcut starts that program; installing the same
# version again or a newer one replaces it rather than adding a second
# product; uninstalling leaves the Wine prefix as it was before (its files
# and its registry).
#   scripts/check-windows-package.sh [voskel.exe]   (make windows builds one when none is given)
set -euo pipefail
# Once Wine runs, a failure also says what the prefix, the installer's log
# and the registry looked like (wine_state, below).
fail() {
  echo "check-windows-package: FAIL: $*" >&2
  if [ -n "${WINE_STARTED:-}" ]; then wine_state >&2 || true; fi
  exit 1
}
[ $# -le 1 ] || fail "give at most one program"
source "$(dirname "$0")/wine-own-run-user.sh"
EXE=${1:+$(realpath "$1")}
cd "$(dirname "$0")/.."

scripts/install-deps.sh wixl msitools wine64 wine fonts-wine unzip
make windows-package ${EXE:+WINDOWS_EXE="$EXE"}
set -- build/windows/voskel-*-x64.msi
[ $# -eq 1 ] && [ -f "$1" ] || fail "expected one installer in build/windows, found: $*"
MSI=$(realpath "$1")
ZIP=${MSI%.msi}.zip
mkdir -p build
WORK=$(mktemp -d "$PWD/build/windows-package-check.XXXXXX")
cleanup() {
  if [ -n "${WINEPREFIX:-}" ]; then wineserver -k 2>/dev/null || true; fi
  if [ -n "${WM:-}" ]; then kill "$WM" 2>/dev/null || true; fi
  if [ -n "${XVFB:-}" ]; then kill "$XVFB" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT
echo "=== checking $(basename "$MSI") and $(basename "$ZIP")"

# --- the tables -------------------------------------------------------------
# (No "| grep -q" here: with pipefail, the writer it stops early fails.) The
# export of a table with binary data writes them into the working folder.
table() { (cd "$WORK" && msiinfo export "$1" "$2") | tr -d '\r'; }
property() { table "$1" Property | awk -F'\t' -v p="$2" '$1 == p { print $2 }'; }
table_has() { # MSI TABLE ROW: the table has the row (tab-separated, exactly)
  grep -qxF "$3" <<<"$(table "$1" "$2")" || fail "the $2 table lacks: $(tr '\t' '|' <<<"$3")"
}
UPGRADE_CODE="{5635D0D5-E5CD-4596-A76D-E93DD5068CFC}"
DESCRIPTION=リンクを並べたデスクトップ用ページを作ります
version=$(property "$MSI" ProductVersion)
[[ $(basename "$MSI") == "voskel-$version-x64.msi" ]] || fail "the installer of version $version is named $(basename "$MSI")"
grep -q "project(voskel VERSION $version\b" CMakeLists.txt || fail "$version is not the project's version"
product_code=$(property "$MSI" ProductCode)
echo "--- tables of version $version, product $product_code"
[ "$(property "$MSI" UpgradeCode)" = "$UPGRADE_CODE" ] || fail "the upgrade code changed"
[ "$(property "$MSI" ProductName)" = voskel ] || fail "the product is not named voskel"
[ "$(property "$MSI" Manufacturer)" = "The voskel developers" ] || fail "no publisher"
[[ $(property "$MSI" ARPCOMMENTS) == *"MIT License"* ]] || fail "the uninstall entry names no licence"
[ "$(property "$MSI" ARPPRODUCTICON)" = voskel.exe ] || fail "the uninstall entry has no icon"
[ -z "$(property "$MSI" ALLUSERS)" ] || fail "ALLUSERS is set: the installer would not install for the user alone"
# Word count 8: no administrator rights needed (UAC does not ask).
words=$(msiinfo suminfo "$MSI" | sed -n 's/^Source: \([0-9]*\).*/\1/p')
((words & 8)) || fail "the installer asks for administrator rights (word count $words)"
table_has "$MSI" Directory "$(printf 'INSTALLDIR\tUserPrograms\tvoskel')"
table_has "$MSI" Directory "$(printf 'UserPrograms\tLocalAppDataFolder\tPrograms')"
for f in voskel.exe LICENSE.txt README.txt; do
  table "$MSI" File | awk -F'\t' -v f="$f" '$1 == f && $2 == "Program" { found = 1 } END { exit !found }' ||
    fail "the installer lacks $f"
done
table_has "$MSI" Shortcut "$(printf 'StartMenuShortcut\tProgramMenuFolder\tvoskel\tStartMenuShortcut\t[#voskel.exe]\t\t%s\t\tvoskel.exe\t\t\tINSTALLDIR\t\t\t\t' "$DESCRIPTION")"
grep -q '^voskel\.exe' <<<"$(table "$MSI" Icon)" || fail "the Icon table lacks the program's icon"
# Older versions are found and removed; a newer one installed stops this one.
table_has "$MSI" Upgrade "$(printf '%s\t\t%s\t\t1\t\tWIX_UPGRADE_DETECTED' "$UPGRADE_CODE" "$version")"
table_has "$MSI" Upgrade "$(printf '%s\t%s\t\t\t2\t\tWIX_DOWNGRADE_DETECTED' "$UPGRADE_CODE" "$version")"
grep -q '^RemoveExistingProducts' <<<"$(table "$MSI" InstallExecuteSequence)" || fail "no RemoveExistingProducts"

echo "--- the archive"
listing=$(unzip -Z1 "$ZIP" | sort | tr '\n' ' ')
[ "$listing" = "voskel-$version/ voskel-$version/LICENSE.txt voskel-$version/README.txt voskel-$version/voskel.exe " ] ||
  fail "the archive holds: $listing"
grep -q "voskel $version" <<<"$(unzip -p "$ZIP" "voskel-$version/README.txt")" || fail "the read-me is not of $version"

# A newer version of the same program (the archive's), to upgrade to.
next=$(awk -F. '{ printf "%s.%s.%s", $1, $2, $3 + 1 }' <<<"$version")
unzip -q -j "$ZIP" "voskel-$version/voskel.exe" -d "$WORK/stage"
cmake -D EXE="$WORK/stage/voskel.exe" -D OUT="$WORK/next" -D VERSION="$next" -P packaging/windows/MakePackage.cmake >/dev/null
NEXT=$WORK/next/voskel-$next-x64.msi
[ "$(property "$NEXT" ProductVersion)" = "$next" ] || fail "could not build version $next"
[ "$(property "$NEXT" ProductCode)" != "$product_code" ] || fail "version $next has the product code of $version"

# --- under Wine -------------------------------------------------------------
wine_state() { # what a failure under Wine needs to be understood, at the end of the output
  echo "--- state of the check (prefix $WINEPREFIX, display $DISPLAY)"
  echo "filesystem: $(stat -f -c '%T, %a of %b blocks free' "$WORK" 2>&1)"
  echo "wineserver: $(pgrep -a wineserver | tr '\n' ' ')"
  echo "window manager: $(xprop -root _NET_SUPPORTING_WM_CHECK 2>&1)"
  echo "program file: $(ls -l "${program_unix:-}" 2>&1)"
  echo "the installer's last log ($(wc -c <"$WORK/msiexec.log" 2>/dev/null || echo no) bytes):"
  tr -d '\0\r' <"$WORK/msiexec.log" 2>/dev/null |
    grep -aE 'Return value [03]|rror|Register(Product|User)|PublishProduct|INSTALL\. Return|(ALLUSERS|MSIINSTALLPERUSER|OutOfDiskSpace|Privileged|ProductState|ProductToBeRegistered) =' |
    tail -n 20 || true
  local key
  for key in 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' \
    'HKLM\Software\Wow6432Node\Microsoft\Windows\CurrentVersion\Uninstall' \
    'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall' 'HKCU\Software\Microsoft\Installer\Products'; do
    echo "reg query $key:"
    wine reg query "$key" 2>&1 | tr -d '\r' | grep -v '^$' | head -n 8
    echo "(exit ${PIPESTATUS[0]})"
  done
  echo "wineboot: $(tail -n 3 "$WORK/wineboot.log" 2>/dev/null | tr '\n' ' ')"
  echo "openbox: $(tail -n 3 "$WORK/openbox.log" 2>/dev/null | tr '\n' ' ')"
}

echo "--- a fresh Wine prefix on its own X server"
# Xvfb picks a free display and writes its number, unless XVFB_DISPLAY names one.
if [ -n "${XVFB_DISPLAY:-}" ]; then
  echo "$XVFB_DISPLAY" >"$WORK/display"
  Xvfb ":$XVFB_DISPLAY" -screen 0 1024x768x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
  sleep 1
else
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
fi
XVFB=$!
for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.1; done
display=$(cat "$WORK/display")
kill -0 $XVFB 2>/dev/null || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
[ -n "$display" ] || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
export DISPLAY=:$display HOME=$WORK/home WINEPREFIX=$WORK/prefix WINEDEBUG=-all
# No Gecko or Mono prompts; no Linux menu entries for the Start menu's shortcuts.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset WAYLAND_DISPLAY
mkdir -p "$HOME"
openbox >"$WORK/openbox.log" 2>&1 &
WM=$!
# One wineserver for the whole check; the prefix booted on this display.
mkdir -p "$WINEPREFIX"
wineserver -p
WINE_STARTED=1
wineboot -i >"$WORK/wineboot.log" 2>&1 || fail "wineboot: $(cat "$WORK/wineboot.log")"
winvar() { wine cmd /c echo "%$1%" | tr -d '\r'; }
local_app_data=$(winvar LOCALAPPDATA)
program="$local_app_data\\Programs\\voskel\\voskel.exe"
program_unix=$(winepath -u "$program")
shortcut=$(winepath -u "$(winvar APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs\\voskel.lnk")

# The prefix's files and registry, one line each ("key|value" for values),
# sorted. Left out: the registry's own files (written when the wineserver
# pleases), and the keys Wine rewrites as programs start (a counter of
# services, the devices, network cards and video adapters it finds).
wine_own_keys='^\[HKEY_LOCAL_MACHINE\\(System\\CurrentControlSet\\Control\\(ServiceCurrent|Video|DeviceClasses)|Software\\(Wow6432Node\\)?Microsoft\\Windows NT\\CurrentVersion\\NetworkCards)[]\\]'
snapshot() {
  (cd "$WINEPREFIX" && find . -path ./dosdevices -prune -o -path './*.reg' -prune -o -printf '%y %p\n' | sort) >"$1.files"
  for root in HKCU HKLM; do
    wine reg export "$root" "$1.$root.reg" /y >/dev/null || fail "reg export $root"
    iconv -f UTF-16 -t UTF-8 "$1.$root.reg" | tr -d '\r' | awk '
      /\\$/ { line = line substr($0, 1, length($0) - 1); next }
      { $0 = line $0; line = "" }
      /^\[/ { key = $0; print key; next }
      /^$/ || /^Windows Registry Editor/ || /^REGEDIT/ { next }
      { print key "|" $0 }'
  done | grep -Ev "$wine_own_keys" | sort >"$1.registry"
}
msiexec() { # msiexec OPTION MSI: runs it without a user interface, logging into $WORK
  wine msiexec "$1" "$(winepath -w "$2")" /qn /l*v "$(winepath -w "$WORK/msiexec.log")" ||
    fail "msiexec $1 $(basename "$2") failed ($?)"
}
entries() { # the uninstall entries named voskel, as "key|version", in the user's and the machine's hive
  for hive in HKCU HKLM; do
    { wine reg query "$hive\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall" /s 2>/dev/null || true; } | tr -d '\r' |
      awk '/^HKEY/ { key = $0; name = ""; next }
           $1 == "DisplayName" { name = $3 }
           $1 == "DisplayVersion" { version[key] = $3 }
           name == "voskel" { named[key] = 1 }
           END { for (k in named) print k "|" version[k] }'
  done | sort
}
entry_value() { # KEY NAME: a value of an uninstall entry
  wine reg query "$1" /v "$2" | tr -d '\r' | awk -v n="$2" '$1 == n { sub(/^ *[^ ]+ +[^ ]+ +/, ""); print }'
}
close_window() { # WINDOW PID: Alt+F4, as a user ends it
  xdotool windowactivate --sync "$1" key --clearmodifiers alt+F4
  for _ in $(seq 50); do kill -0 "$2" 2>/dev/null || return 0; sleep 0.2; done
  fail "voskel did not end on Alt+F4"
}
installed_once() { # VERSION: one product, of VERSION, with its program, shortcut and icon
  local found
  # msiexec has returned; the entry is looked for a little while all the same.
  for _ in $(seq 20); do
    found=$(entries)
    [ -n "$found" ] && break
    sleep 0.5
  done
  [ "$(wc -l <<<"$found")" -eq 1 ] && [ -n "$found" ] || fail "expected one uninstall entry, found: ${found:-none}"
  [ "${found#*|}" = "$1" ] || fail "the uninstall entry is of ${found#*|}, not $1"
  entry=${found%|*}
  [ "$(entry_value "$entry" Publisher)" = "The voskel developers" ] || fail "the uninstall entry names no publisher"
  [[ $(entry_value "$entry" Comments) == *"MIT License"* ]] || fail "the uninstall entry names no licence"
  [ -f "$program_unix" ] || fail "no $program"
  [ -f "$shortcut" ] || fail "no Start-menu shortcut"
  local packed
  packed=$(wine reg query 'HKCU\Software\Microsoft\Installer\Products' | tr -d '\r' | grep -c '^HKEY.*\\[0-9A-F]\{32\}$' || true)
  [ "$packed" -eq 1 ] || fail "$packed products are registered for the user"
  icon=$(wine reg query 'HKCU\Software\Microsoft\Installer\Products' /s /v ProductIcon | tr -d '\r' |
    sed -n 's/^ *ProductIcon *REG_SZ *//p')
  [ -n "$icon" ] && [ -f "$(winepath -u "$icon")" ] || fail "the product's icon ($icon) is not there"
}

snapshot "$WORK/before"
start=$SECONDS
echo "--- installing $version"
msiexec /i "$MSI"
installed_once "$version"
echo "    uninstall entry: $(entries)"
echo "    program: $program"

echo "--- the installed program opens its window"
wine "$program" >"$WORK/voskel.log" 2>&1 &
app=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --limit 1 --pid $app --name '^voskel$') ||
  fail "no voskel window; log: $(cat "$WORK/voskel.log")"
[[ $(xprop -id "$window" _NET_WM_ICON) == *"Icon ("* ]] || fail "the window has no icon"
close_window "$window" $app

echo "--- the Start-menu shortcut starts it"
# The link's target (its local base path, in the ANSI code page) and its
# description (UTF-16).
grep -aqF "$program" "$shortcut" || fail "the shortcut does not point at $program"
hex() { od -An -tx1 -v | tr -d ' \n'; }
[[ $(hex <"$shortcut") == *"$(printf %s "$DESCRIPTION" | iconv -f UTF-8 -t UTF-16LE | hex)"* ]] ||
  fail "the shortcut lacks its description"
wine start /unix "$shortcut"
# The window of the program the shortcut started: Wine names a process after
# the Windows path of its program.
started=""
for _ in $(seq 300); do
  for window in $(xdotool search --onlyvisible --name '^voskel$' 2>/dev/null); do
    pid=$(xdotool getwindowpid "$window" 2>/dev/null) || continue
    started=$(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null) || continue
    [[ $started == "$program"* ]] && break 2
  done
  sleep 0.2
done
[[ $started == "$program"* ]] || fail "the shortcut started no window of $program (${started:-no voskel window})"
close_window "$window" "$pid"

echo "--- installing $version again"
msiexec /i "$MSI"
installed_once "$version"
echo "--- installing $next over it"
msiexec /i "$NEXT"
installed_once "$next"
next_code=$(property "$NEXT" ProductCode)
[[ $(entries) == *"$next_code"* ]] || fail "the uninstall entry is not of product $next_code"
echo "--- installing $version over $next is refused"
if wine msiexec /i "$(winepath -w "$MSI")" /qn >/dev/null 2>&1; then fail "$version was installed over $next"; fi
installed_once "$next"

echo "--- uninstalling"
msiexec /x "$NEXT"
[ -z "$(entries)" ] || fail "an uninstall entry is left: $(entries)"
snapshot "$WORK/after"
echo "    installing, upgrading and uninstalling took $((SECONDS - start)) s"

# Windows Installer's own empty folders and keys (its cache, the user's
# product store) may stay, as they do on Windows; nothing else may be new,
# and nothing of the prefix may be gone.
installer_store='^d \./drive_c/(windows/Installer|users/[^/]+/AppData/Roaming/Microsoft/Installer)$'
added_files=$(comm -13 "$WORK/before.files" "$WORK/after.files" | grep -Ev "$installer_store" || true)
removed_files=$(comm -23 "$WORK/before.files" "$WORK/after.files")
[ -z "$added_files$removed_files" ] || fail "uninstalling left the files changed:
added: $added_files
removed: $removed_files"
installer_keys='^\[HKEY_(CURRENT_USER\\Software\\Microsoft\\Installer|LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Installer\\(UpgradeCodes|UserData))(\\(Features|Products|UpgradeCodes|S-1-5-[0-9-]+(\\(Components|Products))?))?\]$'
added_keys=$(comm -13 "$WORK/before.registry" "$WORK/after.registry" | grep -Ev "$installer_keys" || true)
removed_keys=$(comm -23 "$WORK/before.registry" "$WORK/after.registry")
[ -z "$added_keys$removed_keys" ] || fail "uninstalling left the registry changed:
added: $added_keys
removed: $removed_keys"
if grep -iq 'voskel' "$WORK/after.registry"; then
  fail "voskel is still in the registry: $(grep -i voskel "$WORK/after.registry")"
fi

echo "check-windows-package: $(basename "$MSI") and $(basename "$ZIP") passed"
