#!/usr/bin/env python3
"""Checks that the Android project's files agree with each other, with SDL's
Android project and with the game: the libraries the activity loads are the
ones CMake builds and Gradle packages, the manifest starts that activity in
landscape, the packaged assets hold the game's movie, and SDL's sources are
pinned at the versions the desktop build is tested with.

Usage: check_project.py REPOSITORY_ROOT"""

import re
import subprocess
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

ANDROID_NS = "{http://schemas.android.com/apk/res/android}"
LANDSCAPE = {"landscape", "sensorLandscape", "reverseLandscape", "userLandscape"}


def read(path):
    return path.read_text(encoding="utf-8")


def gradle_strings(text, keyword):
    """The quoted strings of the first `keyword ...` line or list in a Gradle file."""
    match = re.search(r"^\s*" + keyword + r"\s*(?:[=(]\s*)?\[?(.*)$", text, re.M)
    return re.findall(r"['\"]([^'\"]+)['\"]", match.group(1)) if match else []


def check(root):
    faults = []
    app = root / "android" / "app"
    gradle = read(app / "build.gradle")
    namespace = (gradle_strings(gradle, "namespace") or [""])[0]

    manifest = ET.parse(app / "src/main/AndroidManifest.xml").getroot()
    activities = manifest.findall("application/activity")
    launchers = [a for a in activities
                 if any(c.get(ANDROID_NS + "name") == "android.intent.category.LAUNCHER"
                        for c in a.iter("category"))]
    if len(launchers) != 1:
        return [f"AndroidManifest.xml: {len(launchers)} launcher activities, not one"]
    activity = launchers[0]
    name = activity.get(ANDROID_NS + "name", "")
    class_name = namespace + name if name.startswith(".") else name
    if activity.get(ANDROID_NS + "screenOrientation") not in LANDSCAPE:
        faults.append(f"AndroidManifest.xml: {name} is not held in landscape")
    if activity.get(ANDROID_NS + "exported") != "true":
        faults.append(f"AndroidManifest.xml: the launcher activity {name} must be exported")

    java = app / "src/main/java" / (class_name.replace(".", "/") + ".java")
    if not java.is_file():
        return faults + [f"AndroidManifest.xml: the activity {class_name} has no source at {java.relative_to(root)}"]
    source = read(java)
    if not re.search(r"class\s+" + class_name.split(".")[-1] + r"\s+extends\s+(org\.libsdl\.app\.)?SDLActivity", source):
        faults.append(f"{java.name}: the activity does not extend SDL's SDLActivity")
    body = re.search(r"getLibraries\(\)\s*\{.*?\{(.*?)\}", source, re.S)
    loaded = re.findall(r'"([^"]+)"', body.group(1)) if body else []
    if not loaded or loaded[-1] != "main":
        faults.append(f"{java.name}: SDL starts SDL_main from the last library loaded, which must be the game's main")

    built = set(gradle_strings(gradle, "targets"))
    if "c++_shared" in loaded and "-DANDROID_STL=c++_shared" not in gradle:
        faults.append("build.gradle: the activity loads c++_shared, which only ANDROID_STL=c++_shared packages")
    for library in loaded:
        if library != "c++_shared" and library not in built:
            faults.append(f"build.gradle: the activity loads lib{library}.so, which the CMake targets do not build")
    jni_src = app / "jni/src/CMakeLists.txt"
    if not re.search(r"add_library\(\s*main\s+SHARED", read(jni_src)):
        faults.append(f"{jni_src.relative_to(root)}: no shared library 'main' for the activity to load")

    cmake_path = (gradle_strings(gradle, "path") or [""])[0]
    jni = app / cmake_path
    if not jni.is_file():
        faults.append(f"build.gradle: the CMake project {cmake_path} does not exist")
    else:
        needed = set(re.findall(r"\b(HRX_\w+_SOURCE)\b", read(jni)))
        given = set(re.findall(r"-D(HRX_\w+_SOURCE)=", gradle))
        for missing in sorted(needed - given):
            faults.append(f"build.gradle: {cmake_path} needs {missing}, which Gradle does not pass")

    for assets in gradle_strings(gradle, "assets.srcDirs"):
        if not (app / assets / "HRX_Android" / "library.json").is_file():
            faults.append(f"build.gradle: the assets folder {assets} does not hold the game's movie")
    if not gradle_strings(gradle, "assets.srcDirs"):
        faults.append("build.gradle: no assets folder is packaged")

    res = app / "src/main/res"
    if not list(res.glob("mipmap-*/ic_launcher.png")):
        faults.append("res: no launcher icon for @mipmap/ic_launcher")
    if 'name="app_name"' not in read(res / "values/strings.xml"):
        faults.append("res/values/strings.xml: no app_name for the label")

    window = "".join(read(p) for p in (root / "platform/sdl").glob("*.cpp"))
    if not re.search(r'SDL_SetHint\(SDL_HINT_ANDROID_TRAP_BACK_BUTTON,\s*"1"\)', window):
        faults.append("platform/sdl: Back reaches the game only with SDL_HINT_ANDROID_TRAP_BACK_BUTTON set to 1")

    faults += check_pins(root / "android/sdl-sources.properties")
    return faults


def check_pins(path):
    pins = dict(line.split("=", 1) for line in read(path).splitlines()
                if "=" in line and not line.lstrip().startswith("#"))
    faults = []
    for name in pins.get("sources", "").split():
        version = pins.get(f"{name}.version", "")
        for key in ("url", "dir"):
            if not version or version not in pins.get(f"{name}.{key}", ""):
                faults.append(f"{path.name}: {name}.{key} does not name version '{version}'")
    debian = {"sdl2": "libsdl2-dev", "sdl2_image": "libsdl2-image-dev",
              "sdl2_mixer": "libsdl2-mixer-dev", "sdl2_ttf": "libsdl2-ttf-dev"}
    for name, package in debian.items():
        installed = subprocess.run(["dpkg-query", "-W", "-f=${Version}", package],
                                   capture_output=True, text=True).stdout
        upstream = re.sub(r"^\d+:", "", installed).split("+")[0].split("-")[0]
        if upstream and pins.get(f"{name}.version") != upstream:
            faults.append(f"{path.name}: {name} is pinned at {pins.get(f'{name}.version')}, "
                          f"the desktop build is tested with {upstream}")
    return faults


def main():
    faults = check(Path(sys.argv[1]).resolve())
    for fault in faults:
        print(f"android/{fault}" if not fault.startswith("platform/") else fault, file=sys.stderr)
    print("the Android project's files agree" if not faults else f"{len(faults)} faults in the Android project")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
