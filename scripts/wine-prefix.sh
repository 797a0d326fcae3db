# Sourced: points Wine at the prefix named by $1 and makes it on first use, set up for a
# virtual display with no window manager. $2 is the prefix's kind: win64 (the default),
# or win32 for the 32-bit build, run by Wine's 32-bit loader. $3, if given, is the DPI of
# the screen it stands for (96 unless told). $4, if given, is a prefix of the same kind,
# already made, that a new one starts from: far quicker than making one from nothing.
# Sets $wine and $wineserver.
export WINEPREFIX=$1
export WINEARCH=${2:-win64}
export WINEDEBUG=-all
# No .NET or HTML engine: the game uses neither, and Wine would offer to download them.
export WINEDLLOVERRIDES="mscoree,mshtml="
if [ "$WINEARCH" = win32 ]; then
  wine=/usr/lib/wine/wine
else
  wine=/usr/lib/wine/wine64
fi
wineserver=/usr/lib/wine/wineserver

if [ ! -f "$WINEPREFIX/system.reg" ] && [ -f "${4:-}/system.reg" ]; then
  # Its files linked, as Wine changes none of them in place; its registry copied, as Wine
  # writes to that.
  rm -rf "$WINEPREFIX"
  cp -al "$4" "$WINEPREFIX"
  for hive in "$WINEPREFIX"/*.reg; do
    rm "$hive"
    cp "$4/${hive##*/}" "$hive"
  done
fi
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  "$wine" wineboot --init >/dev/null 2>&1
  # Wine has no Tahoma of its own here; the Japanese face stands in for it and for the
  # dialog face, so the message line, the menus and the boxes draw kana.
  japanese_face=$(head -n 1 "$(dirname "${BASH_SOURCE[0]}")/../src/res/japanese-face.txt")
  for face in Tahoma 'MS Shell Dlg' 'MS Shell Dlg 2'; do
    "$wine" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
      /v "$face" /d "$japanese_face" /f >/dev/null
  done
  "$wineserver" -w
fi
# Checked apart, so that a prefix made before this setting gets it too.
if ! grep -q '^"Managed"="N"' "$WINEPREFIX/user.reg" 2>/dev/null; then
  # There is no window manager: Wine draws the title bars itself, and does not wait for a
  # manager to take each window it shows or hides (2 s a window otherwise).
  for setting in Decorated Managed; do
    "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v "$setting" /d N /f >/dev/null
  done
  "$wineserver" -w
fi
# The screen's DPI, where one is asked for, checked apart too.
screen_dpi=${3:-}
if [ -n "$screen_dpi" ] &&
  ! grep -qi "^\"LogPixels\"=dword:$(printf '%08x' "$screen_dpi")" "$WINEPREFIX/user.reg"; then
  "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$screen_dpi" /f \
    >/dev/null
  "$wineserver" -w
fi
