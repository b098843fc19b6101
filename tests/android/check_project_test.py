#!/usr/bin/env python3
"""The Android project check finds each kind of disagreement: a copy of the
project is spoiled one way at a time and the check must name the fault.

Usage: check_project_test.py REPOSITORY_ROOT"""

import shutil
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
import check_project  # noqa: E402

APP = "android/app/"
ACTIVITY = APP + "src/main/java/org/hrx/game/HrxActivity.java"
MANIFEST = APP + "src/main/AndroidManifest.xml"

# (file, text, replacement, words the fault must hold)
SPOILS = [
    (MANIFEST, 'android:screenOrientation="sensorLandscape"', 'android:screenOrientation="portrait"', "landscape"),
    (MANIFEST, 'android:name=".HrxActivity"', 'android:name=".GameActivity"', "no source"),
    (ACTIVITY, "extends SDLActivity", "extends Object", "SDLActivity"),
    (ACTIVITY, '"SDL2_ttf", "main"', '"SDL2_ttf", "main", "hrx"', "last library"),
    (ACTIVITY, '"SDL2_mixer",', '"SDL2_mixer", "SDL2_net",', "libSDL2_net.so"),
    (APP + "build.gradle", "'-DANDROID_STL=c++_shared'", "'-DANDROID_STL=c++_static'", "c++_shared"),
    (APP + "build.gradle", "assets.srcDirs = ['../../assets']", "assets.srcDirs = ['../assets']", "movie"),
    (APP + "build.gradle", '"-DHRX_JSON_SOURCE=${sourceDir(\'json\')}",', "", "HRX_JSON_SOURCE"),
    (APP + "jni/src/CMakeLists.txt", "add_library(main SHARED", "add_library(game SHARED", "'main'"),
    ("android/sdl-sources.properties", "sdl2.dir=SDL2-2.26.5", "sdl2.dir=SDL2", "sdl2.dir"),
    ("platform/sdl/window.cpp", "SDL_HINT_ANDROID_TRAP_BACK_BUTTON", "SDL_HINT_ANDROID_BLOCK_ON_PAUSE", "Back"),
]


def copy_project(root, into):
    shutil.copytree(root / "android", into / "android")
    shutil.copytree(root / "platform/sdl", into / "platform/sdl")
    (into / "assets/HRX_Android").mkdir(parents=True)
    shutil.copy(root / "assets/HRX_Android/library.json", into / "assets/HRX_Android")


def main():
    root = Path(sys.argv[1]).resolve()
    failed = 0
    for file, text, replacement, words in SPOILS:
        with tempfile.TemporaryDirectory() as tmp:
            copy = Path(tmp)
            copy_project(root, copy)
            path = copy / file
            original = path.read_text(encoding="utf-8")
            if text not in original:
                print(f"FAIL: {file} no longer holds {text!r}; update this case")
                failed += 1
                continue
            path.write_text(original.replace(text, replacement, 1), encoding="utf-8")
            faults = check_project.check(copy)
            if not any(words in fault for fault in faults):
                print(f"FAIL: {file} with {replacement!r} for {text!r}: no fault about {words!r} in {faults}")
                failed += 1
    print(f"{len(SPOILS) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
