#!/usr/bin/env bash
# Plays the real game in a real window, under Xvfb: clicks with xdotool, compares the screen with the driver's picture
# of the same moment, and listens through SDL's disk audio driver.
# usage: xvfb-run window_test.sh BINARY_FOLDER
set -euo pipefail
bin=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
readonly width=960 height=640
readonly least_likeness=0.9 # SSIM; the guide arrow bobs, so two pictures of one screen are never quite the same.

fail() { echo "FAILED: $*" >&2 && exit 1; }

# drive COMMAND...: the driver's answer to the last one, on a copy of the window's save.
drive() {
    rm -rf "$work/copy" && cp -r "$work/home" "$work/copy"
    printf '%s\n' "$@" | "$bin/karnvolt-drive" --home "$work/copy" | tail -n 1
}

start_game() {
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/sound.raw "$bin/karnvolt" --home "$work/home" --size ${width}x$height &
    game=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name Karnvolt) || fail "no window opened"
    xdotool windowmove --sync "$window" 0 0
}

# click PATH [COMMAND...]: clicks where the driver, after those commands, finds that widget.
click() {
    local path=$1 x y
    shift
    read -r x y < <(drive "$@" "widgets $path" | sed -E 's/.*"rect":\[([^]]*)\].*/\1/' |
        awk -F, -v height=$height '{ print int($1 + $3 / 2), int(height - $2 - $4 / 2) }')
    xdotool mousemove --window "$window" "$x" "$y" click 1
}

# expect_screen COMMAND...: waits until the window shows what the driver shows after those commands.
expect_screen() {
    local likeness
    drive "$@" "shot $work/expected.png" >/dev/null
    for _ in {1..40}; do
        likeness=$(ffmpeg -hide_banner -f x11grab -draw_mouse 0 -video_size ${width}x$height -i "$DISPLAY" \
            -i "$work/expected.png" -lavfi '[0]trim=end_frame=1,format=gray[a];[1]format=gray[b];[a][b]ssim' -f null - 2>&1 |
            sed -nE 's/.*All:([0-9.]+).*/\1/p')
        awk "BEGIN { exit !($likeness >= $least_likeness) }" && return
        sleep 0.25
    done
    fail "after [$*] the window's likeness to the driver's picture is only $likeness"
}

has_sounded() { [[ $(tr -d '\0' <"$work/sound.raw" | head -c 1 | wc -c) == 1 ]]; }

# The loudest moment of the recording so far, in dBFS: a sample that is merely not zero is not yet heard.
loudest() {
    ffmpeg -hide_banner -nostats -f f32le -ar 44100 -ac 2 -i "$work/sound.raw" -af volumedetect -f null - 2>&1 |
        sed -nE 's/.*max_volume: (-?[0-9.]+|-inf) dB.*/\1/p'
}

expect_sound() {
    local level
    for _ in {1..40}; do
        level=$(loudest)
        [[ -n $level && $level != -inf ]] && awk "BEGIN { exit !($level > -40) }" && return
        sleep 0.25
    done
    fail "$1 was not heard: the loudest moment is at ${level:-no} dBFS"
}

# Asks the game to quit, as closing its window does.
quit_game() {
    kill -TERM "$game"
    wait "$game" || fail "the game ended with status $?"
}

# save_with SETTING...: a save of a player who is past the tutorial.
save_with() {
    printf '%s\n' "set g_enter_again true" "$@" "tap btn_enter" | "$bin/karnvolt-drive" --home "$work/home" >/dev/null
}

mkdir "$work/home"
echo "A new player sees the title, hears its music and opens the language list."
start_game
expect_screen "wait 1"
expect_sound "the title's music"
click btn_lan
expect_screen "tap btn_lan" "wait 1"
quit_game

echo "Without music, it is silent until a button is pressed."
save_with 'set g_bgmFlag "OFF"'
start_game
expect_screen "wait 1"
has_sounded && fail "something sounded before the click"
click btn_lan
expect_sound "the button's cue"
quit_game

echo "With both switches off, it stays silent on the way to the world map."
save_with 'set g_AudioFlag "OFF"'
start_game
expect_screen "wait 1"
click btn_enter
expect_screen "tap btn_enter" "wait 5"
quit_game
has_sounded && fail "something sounded with both switches off"

echo "A second copy on the same save says so in a window of its own, and fails."
start_game
"$bin/karnvolt" --home "$work/home" 2>"$work/second.txt" &
second=$!
box=
for _ in {1..120}; do
    box=$(xwininfo -root -tree | sed -nE 's/^ +(0x[0-9a-f]+) "Karnvolt".*/\1/p' | grep -vx "$(printf '0x%x' "$window")" |
        head -n 1) || true
    [[ -n $box ]] && break
    sleep 0.25
done
[[ -n $box ]] || fail "the second copy showed no window"
xdotool key --window "$box" Return
for _ in {1..40}; do
    kill -0 "$second" 2>/dev/null || break
    sleep 0.25
done
kill -0 "$second" 2>/dev/null && fail "the second copy is still running"
wait "$second" && fail "the second copy succeeded"
[[ $(wc -l <"$work/second.txt") == 1 ]] && grep -q "already running" "$work/second.txt" ||
    fail "the second copy said: $(cat "$work/second.txt")"
quit_game

echo "Bad input gives one line and a failure."
# refuses WORDS COMMAND...
refuses() {
    local words=$1 said
    shift
    said=$("$@" 2>&1) && fail "[$*] succeeded"
    [[ $said == *"$words"* && $said != *$'\n'* ]] || fail "[$*] said: $said"
}
# broken FILE [CONTENT]: a copy of the game in which the baked FILE holds CONTENT, or is missing without it.
broken() {
    rm -rf "$work/broken" && mkdir -p "$work/broken/release"
    cp "$bin/karnvolt" "$bin/karnvolt-drive" "$work/broken/release/"
    cp -as "$(readlink -f "$bin/../res")" "$work/broken/res"
    rm "$work/broken/res/$1"
    if (($# > 1)); then printf '%s' "$2" >"$work/broken/res/$1"; fi
}
refuses --bogus "$bin/karnvolt" --bogus
refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$bin/karnvolt" --home "$work/home"
broken gui/bill.json
refuses gui/bill.json env SDL_AUDIODRIVER=dummy "$work/broken/release/karnvolt" --home "$work/home"
broken gui/packer_ui.json "{"
refuses gui/packer_ui.json "$work/broken/release/karnvolt-drive" --home "$work/home" </dev/null
echo passed
