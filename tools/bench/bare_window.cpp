// bare_window WIDTH HEIGHT: what any SDL program costs on this machine. Prints a line once its first
// frame is on show, and then its peak memory in megabytes.

#include <iostream>

#include <SDL.h>

#include "tools/bench/usage.h"

int main(int argc, char** argv) {
    constexpr int kFrames = 10;
    if (argc != 3 || SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          SDL_atoi(argv[1]), SDL_atoi(argv[2]), SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) return 1;

    for (int frame = 0; frame < kFrames; ++frame) {
        SDL_PumpEvents();
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        if (frame == 0) std::cout << "shown" << std::endl;
    }
    std::cout << ombrila::bench::peakMegabytes() << std::endl;
    SDL_Quit();
    return 0;
}
