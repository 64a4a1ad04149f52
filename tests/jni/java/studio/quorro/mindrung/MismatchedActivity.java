package studio.quorro.mindrung;

// An activity whose methods carry the game's names in other shapes (instance
// methods, other parameters or results), so no static lookup of the game's finds them.
public final class MismatchedActivity {
    public void rateApp() {}

    public static boolean openLink(String url) { return true; }

    public static int isAppInstalled(String id) { return 1; }

    public static void showAlert(String text1, String text2, String link) {}

    public static void openLinkWebView() {}

    public static void closeWebView(String url) {}
}
