// The floor of the game's first frame in a window: a trivial SDL program that
// makes the same 450 x 800 window with the accelerated renderer, draws the
// main menu's background picture over it once and exits. Beside
// `first_frame_peer` (which only clears), it shows what showing any picture at
// all costs on this machine's GL driver: the decode, the upload and the
// driver's compiling of its first textured draw.
#include <SDL.h>
#include <SDL_image.h>

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("peer", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 450, 800,
                                          SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    SDL_Surface* picture = renderer ? IMG_Load(QM_ASSETS_DIR "/res/background.png") : nullptr;
    SDL_Texture* texture = picture ? SDL_CreateTextureFromSurface(renderer, picture) : nullptr;
    SDL_FreeSurface(picture);
    if (!texture) return 1;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
