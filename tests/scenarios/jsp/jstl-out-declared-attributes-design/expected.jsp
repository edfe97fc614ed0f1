<%@ taglib uri="http://java.sun.com/jsp/jstl/core" prefix="c" %>
<HTML>
<BODY>
<P>Total: <c:out value="${cart.total}" default="n/a" /></P>
<c:remove var="cart" scope="session" />
</BODY>
</HTML>
