// hrx-testbed: the test movie with its code, for driving and checking the
// driver before the game movie exists.

#include "app/app.hpp"
#include "tests/testbed/testbed.hpp"

int main(int argc, char** argv) {
    hrx::TestbedState state;
    hrx::AppSetup setup;
    setup.program = "hrx-testbed";
    setup.movie = "test_movie";
    setup.assets_dir = HRX_TESTBED_ASSETS;
    setup.register_code = [&state](hrx::Runtime& rt) -> hrx::Inspector& {
        rt.register_code(hrx::make_testbed_code(state));
        return state;
    };
    return hrx::run_app(argc, argv, setup);
}
