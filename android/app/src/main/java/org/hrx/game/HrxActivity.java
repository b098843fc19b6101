package org.hrx.game;

import org.libsdl.app.SDLActivity;

/** The game: SDL's activity, loading SDL's libraries and the game's libmain.so. */
public class HrxActivity extends SDLActivity {
    @Override
    protected String[] getLibraries() {
        return new String[] {"c++_shared", "SDL2", "SDL2_image", "SDL2_mixer", "SDL2_ttf", "main"};
    }
}
